#include "Source/Brackenfold/Data/Structures/BFDeckRegion.h"

#include "Platform/Object/CoreStructs.h"
#include "Platform/Object/Reflection/Registration.h"

UBFDeckRegion::UBFDeckRegion()
{
	OnChanged.SetName("UBFDeckRegion::OnChanged");
}

FBFCrdtChangePath UBFDeckRegion::GetChangePath() const
{
	return FBFCrdtChangePath();
}

IMPLEMENT_CLASS(UBFDeckRegion, "/Script/Brackenfold")
{
	Class.Interface<IBFRestorableData>();
	Class.Interface<IBFDeleteableData>();
	Class.Interface<IBFSelectableData>();
	Class.Property("EdgeLoops", &ThisClass::EdgeLoops);
	Class.Property("Assembly", &ThisClass::Assembly);
	Class.Property("PanelizationIndex", &ThisClass::PanelizationIndex);
	Class.Property("NumPanelizationOptions", &ThisClass::NumPanelizationOptions);
	Class.Property("CalculatedLabelLocation", &ThisClass::CalculatedLabelLocation);
	Class.Property("PanelizationDirection", &ThisClass::PanelizationDirection);
}
