#include "Source/Brackenfold/Data/BFFocusableDataObject.h"

#include "Platform/Object/Reflection/Class.h"
#include "Platform/Object/Reflection/Registration.h"

UBFFocusableDataObject::UBFFocusableDataObject()
{
	OnChanged.SetName("UBFFocusableDataObject::OnChanged");
}

std::vector<FVector> UBFFocusableDataObject::ApplyFocusTransform(std::vector<FVector> Points, std::optional<FTransform>& Transform)
{
	if (Transform.has_value())
	{
		for (FVector& Point : Points)
		{
			Point = Transform->TransformPosition(Point);
		}
		Transform.reset();
	}
	return Points;
}

std::vector<FVector> UBFFocusableDataObject::GetFocusBoundsPoints(std::optional<FTransform>& Transform) const
{
	return ApplyFocusTransform({}, Transform);
}

bool UBFFocusableDataObject::GetSiblingFocusState(const UObject* Other, EBFFocusState& OutState) const
{
	if (Other != nullptr && GetClass()->IsChildOf(Other->GetClass()))
	{
		OutState = EBFFocusState::SiblingOfFocused;
		return true;
	}
	OutState = EBFFocusState::None;
	return false;
}

IMPLEMENT_CLASS(UBFFocusableDataObject, "/Script/Brackenfold")
{
	Class.Interface<IBFRestorableData>();
	Class.Interface<IBFSnappableData>();
	Class.Interface<IBFSelectableData>();
}
