import Tolvane.Participant

PortalFrame {
    objectName: "TrainingPortal"
    tabTargetScene: "AssessmentPortal"
}
