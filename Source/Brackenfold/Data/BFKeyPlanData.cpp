/*
 * Gives the key plan's events their names and registers the class, its interfaces and its
 * properties with the object system.
 */
#include "Source/Brackenfold/Data/BFKeyPlanData.h"

#include "Platform/Object/Reflection/Registration.h"

UBFKeyPlanData::UBFKeyPlanData()
{
	OnChanged.SetName("UBFKeyPlanData::OnChanged");
	OnKeyPlanChanged.SetName("UBFKeyPlanData::OnKeyPlanChanged");
	OnRecalcSpacesInternal.SetName("UBFKeyPlanData::OnRecalcSpacesInternal");
	OnRecalcStructuralFramesInternal.SetName("UBFKeyPlanData::OnRecalcStructuralFramesInternal");
	OnRecalcNonStructuralWallsInternal.SetName("UBFKeyPlanData::OnRecalcNonStructuralWallsInternal");
	OnRecalcDeckRegionsInternal.SetName("UBFKeyPlanData::OnRecalcDeckRegionsInternal");
}

IMPLEMENT_CLASS(UBFKeyPlanData, "/Script/Brackenfold")
{
	// These are the six interfaces the class derives from in its header.
	Class.Interface<IBFHasSpatialData>();
	Class.Interface<IBFSelectableData>();
	Class.Interface<IBFRestorableData>();
	Class.Interface<IBFSnappableData>();
	Class.Interface<IBFMoveableData>();
	Class.Interface<IBFDeleteableData>();
	// Name alone is registered with flags, for editing and Blueprint reading; the others are
	// registered without. The analysed bays, the snap index and the kept change path are not
	// registered at all.
	Class.Property("Name", &ThisClass::Name, CPF_Edit | CPF_BlueprintVisible);
	Class.Property("Spaces", &ThisClass::Spaces);
	Class.Property("DeckRegions", &ThisClass::DeckRegions);
	Class.Property("UnderlayImageData", &ThisClass::UnderlayImageData);
	Class.Property("CreationTime", &ThisClass::CreationTime);
	Class.Property("KeyplanItems", &ThisClass::KeyplanItems);
}
