import QtQuick
import QtQuick.Layouts
import Tolvane.Ui
import Tolvane.Tasks

MindLogPage {
    topic: "Diet"
    iconName: "food"
    validators: [quality.validator]
    answers: [foods, foodServings, treats, treatServings, waterGlasses, caffeine.answer, quality.answer]

    MindLogCard {
        spacing: Theme.spaceM

        QuestionText { key: "AskFoods"; hintKey: "FoodsHint" }
        ColumnLayout {
            objectName: "Foods"
            spacing: Theme.spaceM

            FoodSpinnerListDataPoint { id: foods; dataPoints: [vegetables.answer, fruit.answer, grains.answer, fish.answer, meat.answer] }

            StepperRow { id: vegetables; objectName: "Vegetables"; key: "FoodVegetables" }
            StepperRow { id: fruit; objectName: "Fruit"; key: "FoodFruit" }
            StepperRow { id: grains; objectName: "WholeGrains"; key: "FoodWholeGrains" }
            StepperRow { id: fish; objectName: "FishBeansNuts"; key: "FoodFishBeansNuts" }
            StepperRow { id: meat; objectName: "RedMeat"; key: "FoodRedMeat" }
        }
        Item { objectName: "FoodServings"; visible: false; FoodSpinnerSumDataPoint { id: foodServings; dataPointList: foods } }
    }
    MindLogCard {
        spacing: Theme.spaceM

        QuestionText { key: "AskTreats"; hintKey: "TreatsHint" }
        ColumnLayout {
            objectName: "Treats"
            spacing: Theme.spaceS

            FoodSliderListDataPoint { id: treats; dataPoints: [sweets.answer, fried.answer, sodas.answer] }

            SliderRow { id: sweets; objectName: "Sweets"; key: "FoodSweets" }
            SliderRow { id: fried; objectName: "FriedFood"; key: "FoodFried" }
            SliderRow { id: sodas; objectName: "SugaryDrinks"; key: "FoodSugaryDrinks" }
        }
        Item { objectName: "TreatServings"; visible: false; FoodSliderSumDataPoint { id: treatServings; dataPointList: treats } }
    }
    MindLogCard {
        spacing: Theme.spaceM

        QuestionText { key: "AskDrinks" }
        SliderRow {
            id: water
            objectName: "WaterGlasses"
            key: "DrinkWater"
            steps: 12

            FoodSliderDataPoint { id: waterGlasses; slider: water.slider }
        }
        StepperRow { id: caffeine; objectName: "CaffeineCups"; key: "DrinkCaffeine" }
    }
    MindLogCard {
        ColorScaleField { id: quality; objectName: "DietQuality"; key: "AskDietQuality"; lowKey: "DietLow"; highKey: "DietHigh" }
    }
}
