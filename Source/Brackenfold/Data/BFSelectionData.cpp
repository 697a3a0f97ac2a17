#include "Source/Brackenfold/Data/BFSelectionData.h"

#include "Platform/Object/Reflection/Registration.h"

UBFSelectionData::UBFSelectionData()
{
	OnSelectionStateChanged.SetName("UBFSelectionData::OnSelectionStateChanged");
	OnAnySelectionStateChanged.SetName("UBFSelectionData::OnAnySelectionStateChanged");
	OnSelectionProductStateChanged.SetName("UBFSelectionData::OnSelectionProductStateChanged");
}

IMPLEMENT_CLASS(UBFSelectionData, "/Script/Brackenfold")
{
	Class.Property("CurrentSelectionCandidateIndex", &ThisClass::CurrentSelectionCandidateIndex);
	Class.Property("HoveredInferenceable", &ThisClass::HoveredInferenceable);
	Class.Property("Clipboard", &ThisClass::Clipboard);
}
