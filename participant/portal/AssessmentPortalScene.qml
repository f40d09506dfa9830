import Tolvane.Participant

PortalFrame {
    objectName: "AssessmentPortal"
    tabTargetScene: "TrainingPortal"
}
