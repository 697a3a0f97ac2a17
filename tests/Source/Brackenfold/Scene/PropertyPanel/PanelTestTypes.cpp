/*
 * Registers the members of the test classes by name, so that the metadata code can walk, read and
 * write them. A member is listed when its flags carry an exposure marker; others are registered
 * without one, among them the setters and option sources that metadata refers to by name. Those
 * names are plain text and must match a registered member exactly as spelled here. Option
 * functions deliver their choices in two parts, the returned array and the set passed in, which
 * the caller merges.
 */
#include "PanelTestTypes.h"

#include "Platform/Object/CoreStructs.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/BFFixedNames.h"
#include "Source/Brackenfold/Data/Attributes/BFPropertyMarkers.h"

namespace
{
constexpr uint64 Exposed = BFPropertyMarkers::Exposed;
// For properties with a Descriptor entry. The getters below carry that entry without this marker.
constexpr uint64 WithDescriptor = BFPropertyMarkers::Exposed | BFPropertyMarkers::HasDescriptor;
// Function flags are 32 bits wide and property flags 64, so the two groups of markers are kept in
// separate constants.
constexpr uint32 Getter = BFPropertyMarkers::ExposedGetter | BFPropertyMarkers::GetterCosmetic;
}

IMPLEMENT_CLASS(UPanelTestKeyPlan, "/Script/BrackenfoldTests")
{
}

IMPLEMENT_CLASS(UPanelTestSpaceType, "/Script/BrackenfoldTests")
{
}

IMPLEMENT_CLASS(UPanelTestBuilding, "/Script/BrackenfoldTests")
{
	Class.Property("BuildingDescription", &ThisClass::BuildingDescription, CPF_Edit | WithDescriptor)
		.Meta("DisplayName", "Description")
		.Meta("Descriptor", "Type=Property, Unit=Text");
	// Has no marker, so the walk passes over it and the height is listed once, through
	// GetDefaultLevelHeight.
	Class.Property("DefaultLevelHeight", &ThisClass::DefaultLevelHeight);
	Class.Function("GetBuildingFootprintArea", &ThisClass::GetBuildingFootprintArea, {}, Getter)
		.Meta("DisplayName", "Footprint Area")
		.Meta("Descriptor", "Type=Property, Unit=Area");
	// GetterHasSetter and the SetterFunction entry belong together: they make the getter writable
	// and lead a write to SetDefaultLevelHeight, registered below.
	Class.Function("GetDefaultLevelHeight", &ThisClass::GetDefaultLevelHeight, {}, Getter | BFPropertyMarkers::GetterHasSetter)
		.Meta("DisplayName", "Default Level Height")
		.Meta("SetterFunction", "SetDefaultLevelHeight")
		.Meta("Descriptor", "Type=Property, Unit=Length");
	Class.Function("SetDefaultLevelHeight", &ThisClass::SetDefaultLevelHeight, {"NewHeight"});
	Class.Function("GetGrossFloorArea", &ThisClass::GetGrossFloorArea, {}, Getter)
		.Meta("DisplayName", "Gross Floor Area")
		.Meta("Descriptor", "Type=Property, Unit=Area");
	Class.Function("GetLevelCount", &ThisClass::GetLevelCount, {}, Getter)
		.Meta("DisplayName", "Level Count")
		.Meta("Descriptor", "Type=Property, Unit=Whole");
	Class.Function("GetTotalBuildingHeight", &ThisClass::GetTotalBuildingHeight, {}, Getter)
		.Meta("DisplayName", "Building Height")
		.Meta("Descriptor", "Type=Property, Unit=Length");
}

IMPLEMENT_CLASS(UPanelTestPlacement, "/Script/BrackenfoldTests")
{
	// Left without display name and descriptor to cover a member that has nothing but its flags.
	Class.Property("Transform", &ThisClass::Transform, CPF_Edit | CPF_BlueprintReadOnly | Exposed);
}

std::vector<TObjectPtr<UPanelTestKeyPlan>> UPanelTestLevel::GetRelevantKeyPlans(TSet<FBFDataSourceValue>& OutAdditionalEntries) const
{
	// This entry stands for no existing object, so it cannot be part of the returned array and
	// goes into the set.
	OutAdditionalEntries.Add(FBFDataSourceValue::FromName(BFFixedNames::NewKeyPlan, EBFDataSourceBehaviorFlags::SetOnceAndDuplicateAcross));
	return RelevantKeyPlans;
}

IMPLEMENT_CLASS(UPanelTestLevel, "/Script/BrackenfoldTests")
{
	// CPF_BlueprintReadOnly together with HasChoices gives the record flags 5, and limits writes
	// to what GetRelevantKeyPlans lists.
	Class.Property("KeyPlan", &ThisClass::KeyPlan,
			 CPF_Edit | CPF_BlueprintReadOnly | WithDescriptor | BFPropertyMarkers::HasChoices | BFPropertyMarkers::OrderedChildren)
		.Meta("DisplayName", "Key Plan")
		.Meta("OptionsFunction", "GetRelevantKeyPlans")
		.Meta("Descriptor", "Type=Property, Unit=Select");
	Class.Property("RelevantKeyPlans", &ThisClass::RelevantKeyPlans);
	Class.Function("GetRelevantKeyPlans", &ThisClass::GetRelevantKeyPlans, {"OutAdditionalEntries"});
}

IMPLEMENT_CLASS(UPanelTestSpace, "/Script/BrackenfoldTests")
{
	Class.Property("SpaceType", &ThisClass::SpaceType);
	Class.Property("AssignableSpaceTypes", &ThisClass::AssignableSpaceTypes);
	// The OptionsFunction entry names the AssignableSpaceTypes property, which covers a data
	// source that is an array and not a function.
	Class.Function("GetSpaceType", &ThisClass::GetSpaceType, {},
		Getter | BFPropertyMarkers::GetterHasSetter | BFPropertyMarkers::GetterHasOptions)
		.Meta("DisplayName", "Space Type")
		.Meta("SetterFunction", "SetSpaceType")
		.Meta("OptionsFunction", "AssignableSpaceTypes")
		.Meta("Descriptor", "Type=Property, Unit=Select");
	Class.Function("SetSpaceType", &ThisClass::SetSpaceType, {"NewSpaceType"});
}

IMPLEMENT_CLASS(UPanelTestFigureBase, "/Script/BrackenfoldTests")
{
	Class.Property("Width", &ThisClass::Width);
	Class.Function("GetArea", &ThisClass::GetArea, {}, Getter).Meta("DisplayName", "Area");
	// Returns nothing and has no metadata: the walk shows it with an empty type, and no record is
	// made for it.
	Class.Function("Refresh", &ThisClass::Refresh, {}, Getter);
}

std::vector<TObjectPtr<UObject>> UPanelTestFigure::GetPlans(TSet<FBFDataSourceValue>& OutAdditionalEntries) const
{
	// Extra is not registered, so its entries reach the choices just through this copy.
	for (const FBFDataSourceValue& Entry : Extra)
	{
		OutAdditionalEntries.Add(Entry);
	}
	return Offered;
}

IMPLEMENT_CLASS(UPanelTestFigure, "/Script/BrackenfoldTests")
{
	Class.Property("LevelName", &ThisClass::LevelName, Exposed);
	// Plan is a key plan, but GetPlans returns plain UObject pointers, so a test can offer objects
	// that do not fit.
	Class.Property("Plan", &ThisClass::Plan, CPF_BlueprintReadOnly | Exposed | BFPropertyMarkers::HasChoices)
		.Meta("OptionsFunction", "GetPlans");
	Class.Property("Offered", &ThisClass::Offered);
	Class.Function("GetPlans", &ThisClass::GetPlans, {"OutAdditionalEntries"});
}

IMPLEMENT_CLASS(UPanelTestTwins, "/Script/BrackenfoldTests")
{
	// The three members return 1, 3 and 2, so a value tells which of them was used. Without regard
	// to case all three are named Height; the float type is shared by the first and the last.
	Class.Property("Height", &ThisClass::Height, Exposed);
	Class.Property("Storeys", &ThisClass::Storeys, Exposed).Meta("DisplayName", "Height");
	Class.Function("GetHeight", &ThisClass::GetHeight, {}, Getter).Meta("DisplayName", "height");
}

IMPLEMENT_STRUCT(FPanelTestPlanRef, "/Script/BrackenfoldTests")
{
	// Registered so that the reference can be reached through the struct; the marker sits on the
	// Wrapped member that holds it.
	Struct.Property("Plan", &ThisStruct::Plan);
}

IMPLEMENT_CLASS(UPanelTestNested, "/Script/BrackenfoldTests")
{
	Class.Property("Direct", &ThisClass::Direct, Exposed);
	Class.Property("Wrapped", &ThisClass::Wrapped, Exposed);
	Class.Property("Listed", &ThisClass::Listed, Exposed);
	// Here the references are the map's keys, while Named below has plain names as keys with the
	// same value type.
	Class.Property("Areas", &ThisClass::Areas, Exposed);
	Class.Property("Named", &ThisClass::Named, Exposed);
}
