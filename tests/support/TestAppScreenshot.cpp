#include "tests/support/Misplaced.h"
#include "tests/support/TestApp.h"

namespace {

struct View {
    const char* label;
    QSize size;
    Device::Kind kind;
    QStringList locales;
};

// The two extremes are drawn once each: the smallest screen with the longer texts.
const View VIEWS[] = {
    {"phone", TestApp::PHONE, Device::Kind::Phone, {"en", "es"}},
    {"small", {360, 640}, Device::Kind::Phone, {"es"}},
    {"desktop", TestApp::DESKTOP, Device::Kind::OtherDesktop, {"en", "es"}},
    {"large", {1920, 1080}, Device::Kind::OtherDesktop, {"en"}},
};

/// Where every visible item is and how opaque: it stays the same once fades and slides have ended.
QList<std::pair<QPointF, double>> Poses(QQuickItem* root) {
    QList<std::pair<QPointF, double>> poses;
    for (const QQuickItem* item : TreeOf(root))
        if (item->isVisible() && item->rotation() == 0) // spinners and confetti are not waited for
            poses.emplace_back(item->mapToScene({}), item->opacity());
    return poses;
}

} // namespace

void TestApp::Screenshot(const QString& name) {
    const QString folder = qEnvironmentVariable("TOLVANE_SCREENSHOTS");
    if (folder.isEmpty())
        return;

    // Fades and slides may end first, except where the test counts the time or holds back an answer.
    if (awaitTransfers && !IsShown("State/Game") && !IsShown("State/Survey")) {
        for (Duration waited = 0ms; waited < 600ms; waited += 2 * STEP) {
            const auto before = Poses(application->stage.Root());
            Advance(2 * STEP);
            if (before == Poses(application->stage.Root()))
                break;
        }
    }

    Localization& texts = application->localization;
    const auto show = [&](QSize shape, Device::Kind kind, const QString& locale) {
        device.kind = kind;
        texts.PreviewLocale(locale);
        emit texts.LocaleChanged(); // a text may differ by device
        Resize(shape);
        QEvent leave(QEvent::Leave); // or whatever now lies under the pointer would light up
        QCoreApplication::sendEvent(&Window(), &leave);
    };
    const View before{"", size, device.kind, {texts.SelectedLocale()}};
    for (const View& view : VIEWS) {
        for (const QString& locale : view.locales) {
            show(view.size, view.kind, locale);
            EXPECT_TRUE(Picture().save(Format("{0}/{1}.{2}.{3}.png", folder, name, view.label, locale)));
            EXPECT_EQ(Misplaced(application->stage.Root()), QStringList())
                << name << ' ' << view.label << ' ' << locale;
        }
    }
    show(before.size, before.kind, before.locales.first());
}
