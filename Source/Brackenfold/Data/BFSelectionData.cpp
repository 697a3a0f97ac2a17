#include "Source/Brackenfold/Data/BFSelectionData.h"

#include "Platform/Object/Reflection/Registration.h"

UBFSelectionData::UBFSelectionData()
{
	OnSelectionStateChanged.SetName("UBFSelectionData::OnSelectionStateChanged");
	OnAnySelectionStateChanged.SetName("UBFSelectionData::OnAnySelectionStateChanged");
	OnSelectionProductStateChanged.SetName("UBFSelectionData::OnSelectionProductStateChanged");
	if (!HasAnyFlags(RF_ClassDefaultObject))
	{
		SelectionIdRegistry = std::make_shared<FBFSelectionIdRegistry>();
	}
}

IMPLEMENT_CLASS(UBFSelectionData, "/Script/Brackenfold")
{
	Class.Property("CurrentSelectionCandidateIndex", &ThisClass::CurrentSelectionCandidateIndex);
	Class.Property("HoveredInferenceable", &ThisClass::HoveredInferenceable);
	Class.Property("Clipboard", &ThisClass::Clipboard);
}
