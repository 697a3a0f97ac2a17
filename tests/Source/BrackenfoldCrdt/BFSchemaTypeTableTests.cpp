// The type table, the factory and the construction defaults.
#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaTypeFactory.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"

#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>

using namespace BFSchema;

namespace
{
	// The 78 type names in type id order: the name at index i has id i. The ids are fixed numbers,
	// not an ordering of the names ("error" follows "errorList", "selectionKey" follows "spaceType").
	const char* const TypeNamesById[] = {
		"appState", "appState::lastUsedAssemblies", "assets::gltfAsset", "assets::imageAsset", "assets::otherAsset",
		"building", "buildingCalculatedData", "buildingPlacement", "collection", "deckRegion", "designCanvas",
		"designOption", "edgeLoop", "edgeLoop3D", "errorList", "error", "errorMessage", "errorSystemKey",
		"focusChain", "gravitySolver::takedownMessage", "gravitySolver::additionalAreaLoad",
		"gravitySolver::baseElementFilterLevelNumberCondition", "gravitySolver::baseElementFilterRoleCondition",
		"gravitySolver::baseElementFilterTestMaterialCondition", "gravitySolver::baseElementFilterAndOperation",
		"gravitySolver::baseElementFilterOrOperation", "gravitySolver::baseElementFilterNotOperation",
		"gravitySolver::fireCondition", "gravitySolver::checkOptions", "gravitySolver::groupCheckOptions",
		"gravitySolver::groupFireConditions", "gravitySolver::groupLoadCases", "gravitySolver::groupOptions",
		"gravitySolver::groupSelfWeight", "gravitySolver::loadCase", "gravitySolver::loadCombination",
		"gravitySolver::settings", "keyPlan", "level", "library", "manufacturer", "manufacturerFacility",
		"metrics::categoryMetric", "metrics::productMetric", "minimalViewInfo", "node", "polyline", "polylineOverlay",
		"product", "productAssembly", "productInstance", "productInstanceKey", "productPrecursor", "productVariant",
		"project", "projectCameraViews", "projectDetails", "properties::cltLayers", "properties::enum",
		"properties::multiEnum", "properties::numeric", "properties::string", "properties::int", "properties::float",
		"properties::bool", "properties::unitPart", "provider", "referenceUnderlayImage", "site", "sitePlacement",
		"space", "spaceLiveLoad", "spaceType", "selectionKey", "selectionState", "transform", "visibilityLayer",
		"visibilityState"};

	// Even positions become upper case and odd ones lower, so "polyline" gives "PoLyLiNe". Colons
	// count as positions too.
	std::string AlternateCase(std::string_view Name)
	{
		std::string Out(Name);
		for (std::size_t Index = 0; Index < Out.size(); ++Index)
		{
			Out[Index] = Index % 2 == 0 ? FStringUtils::ToUpper(Out[Index]) : FStringUtils::ToLower(Out[Index]);
		}
		return Out;
	}
}

// Lookup has to ignore letter case, while the created object still reports the one spelling kept
// in the table.
TEST(BFSchemaTypeFactory, EveryTypeNameInAnyLetterCaseCreatesItsType)
{
	const auto Table = GetSchemaTypeTable();
	// The loop indexes the table by positions of the name list, so a shorter table would be read
	// past its end.
	ASSERT_EQ(Table.size(), std::size(TypeNamesById));
	for (int32 Id = 0; Id < static_cast<int32>(std::size(TypeNamesById)); ++Id)
	{
		const std::string Name = TypeNamesById[Id];
		EXPECT_EQ(Table[Id].TypeName, Name);
		// A type's id must equal its position, which lets the table be indexed by id.
		EXPECT_EQ(Table[Id].TypeId, Id) << Name;
		for (const std::string& Spelling : {Name, FStringUtils::ToUpper(Name), FStringUtils::ToLower(Name), AlternateCase(Name)})
		{
			const std::shared_ptr<FBFSchemaObject> Object = CreateObjectByTypeName(Spelling);
			ASSERT_NE(Object, nullptr) << Spelling;
			EXPECT_EQ(Object->GetTypeName(), Name) << Spelling;
			EXPECT_EQ(Object->GetTypeId(), Id) << Spelling;
			EXPECT_TRUE(Object->GetId().IsValid());
		}
	}
	// enum and float are C++ keywords, so these types carry a trailing underscore in code, but not
	// in their type name.
	EXPECT_EQ(properties::enum_::Create()->GetTypeName(), "properties::enum");
	EXPECT_EQ(properties::float_::Create()->GetTypeName(), "properties::float");
}

// Lookup must match the whole name exactly, apart from letter case. The list tries parts of names,
// a missing or wrong separator, added white space, the C++ spelling with its underscore, and a
// plural.
TEST(BFSchemaTypeFactory, RefusesWhatIsNoWholeTypeName)
{
	// The bytes C4 B0 are the UTF-8 form of the dotted capital I. They must not be folded to a
	// plain "i", which would turn the string into "polyline".
	for (const char* Name : {"", "imageAsset", "assets", "assets::", " polyline", "polyline ", "poly line",
			 "assets:imageAsset", "assets.imageAsset", "properties::enum_", "properties::int_", "settings",
			 "gravitySolver", "lastUsedAssemblies", "polyl\xC4\xB0ne", "polylines", "Polyline\n"})
	{
		EXPECT_EQ(CreateObjectByTypeName(Name), nullptr) << Name;
	}
}

// Creates two objects of each type and collects all their ids in one set, so an id fixed for a
// type would show up as well as one shared between types.
TEST(BFSchemaConstruction, EveryObjectDrawsFreshIds)
{
	std::set<FGuid> Ids;
	for (const FBFSchemaTypeInfo& Entry : GetSchemaTypeTable())
	{
		// The second member of insert's result is false when the id is already present.
		EXPECT_TRUE(Ids.insert(Entry.Create()->GetId()).second);
		EXPECT_TRUE(Ids.insert(Entry.Create()->GetId()).second);
	}

	// The cast checks nothing at run time; it relies on the factory returning a selectionKey for
	// this name.
	const auto Key = std::static_pointer_cast<selectionKey>(CreateObjectByTypeName("selectionKey"));
	// A set drops duplicates, so a size of four means that the key's own id and its three object
	// ids all differ.
	const std::set<FGuid> KeyIds = {Key->Id, Key->MainObject, Key->SubObject1, Key->SubObject2};
	EXPECT_EQ(KeyIds.size(), 4u);

	const auto Instance = productInstance::Create();
	EXPECT_EQ((std::set<FGuid>{Instance->Id, Instance->OwnerId, Instance->LevelId, Instance->SwapGroupId}.size()), 4u);
	EXPECT_TRUE(productPrecursor::Create()->OwnerId.IsValid());
	EXPECT_TRUE(errorSystemKey::Create()->ContextObject.IsValid());
	EXPECT_TRUE(MakeSelectionKey()->MainObject.IsValid());
}

// Records which children a new project creates for itself and which start out null. Code that
// walks a new project may rely on the first group, but has to test the second before use.
TEST(BFSchemaConstruction, NewProjectBuildsItsDefaultTree)
{
	const auto Project = project::Create();
	EXPECT_EQ(Project->Version, "20251002_151405");
	EXPECT_EQ(Project->LastSaveTimestamp, 0);
	EXPECT_FALSE(Project->CadBuildNumber.has_value());
	EXPECT_FALSE(Project->CurrentFilename.has_value());
	EXPECT_EQ(Project->ProjectDetails, nullptr);
	// Pointers that are followed further down are asserted, so a missing one stops the test before
	// it is dereferenced; the leaves are only expected.
	ASSERT_NE(Project->Library, nullptr);
	ASSERT_NE(Project->Site, nullptr);
	ASSERT_NE(Project->Site->Perimeter, nullptr);
	EXPECT_NE(Project->Site->Perimeter->Assembly, nullptr);
	EXPECT_EQ(Project->Site->Perimeter->Overlay, nullptr);
	EXPECT_EQ(Project->Site->SiteImage, nullptr);

	const auto& App = Project->AppState;
	ASSERT_NE(App, nullptr);
	ASSERT_NE(App->CameraViews, nullptr);
	EXPECT_NE(App->CameraViews->CameraSettings, nullptr);
	// The two views must not share one transform, or moving one camera would move the other.
	EXPECT_NE(App->CameraViews->PerspectiveCameraTransform, App->CameraViews->PlanCameraTransform);
	ASSERT_NE(App->VisibilityManager, nullptr);
	EXPECT_NE(App->VisibilityManager->FocusChain, nullptr);
	EXPECT_NE(App->LastUsedAssemblies, nullptr);
	EXPECT_NE(App->ErrorList, nullptr);
	EXPECT_NE(App->CurrentSelection, nullptr);
	// The default space type starts as an unset reference with an empty type string.
	EXPECT_FALSE(App->DefaultSpaceType.IsSet());
	EXPECT_TRUE(App->DefaultSpaceType.Type.empty());

	// The types from here on are not reached by the walk above, so they are created on their own
	// to see that each brings its nested object along.
	const auto Building = building::Create();
	ASSERT_NE(Building->GravitySolverSettings, nullptr);
	EXPECT_NE(Building->GravitySolverSettings->MinimumDoubleBeamDistance, nullptr);
	EXPECT_NE(Building->CalculatedData, nullptr);
	EXPECT_NE(gravitySolver::additionalAreaLoad::Create()->Value, nullptr);
	EXPECT_NE(designOption::Create()->Canvas, nullptr);
	EXPECT_NE(deckRegion::Create()->Assembly, nullptr);
	EXPECT_NE(buildingPlacement::Create()->Transform, nullptr);
	EXPECT_NE(sitePlacement::Create()->Transform, nullptr);
	EXPECT_NE(errorMessage::Create()->SystemKey, nullptr);

	// The driver key is created with a valid main object id, while the references to a building
	// and a product instance stay unset.
	const auto Error = error::Create();
	ASSERT_NE(Error->InstigatorDriver, nullptr);
	EXPECT_TRUE(Error->InstigatorDriver->MainObject.IsValid());
	EXPECT_FALSE(Error->Building.IsSet());
	EXPECT_FALSE(Error->InstigatorProductInstance.IsSet());
}

// A new transform is not the identity: its rotation is, but its scale is zero, so it would
// collapse every point onto the origin. Whoever wants an identity has to set the scale to one.
TEST(BFSchemaConstruction, NewTransformScalesToNothing)
{
	const auto Transform = transform::Create();
	EXPECT_EQ(Transform->Translation, FVector(0.0, 0.0, 0.0));
	EXPECT_EQ(Transform->Scale, FVector(0.0, 0.0, 0.0));
	EXPECT_EQ(Transform->Rotation.X, 0.0);
	EXPECT_EQ(Transform->Rotation.Y, 0.0);
	EXPECT_EQ(Transform->Rotation.Z, 0.0);
	EXPECT_EQ(Transform->Rotation.W, 1.0);
}

// Reads the defaults through EnumToString, so the test holds the strings fixed and not just the
// enumerators.
TEST(BFSchemaConstruction, EnumeratedFieldsStartAtTheirFirstString)
{
	EXPECT_EQ(EnumToString(polyline::Create()->Role), "bay");
	EXPECT_EQ(EnumToString(polylineOverlay::Create()->HorizontalAlignment), "left");
	EXPECT_EQ(EnumToString(polylineOverlay::Create()->VerticalAlignment), "top");
	EXPECT_EQ(EnumToString(productAssembly::Create()->AssemblyType), "frame");
	EXPECT_EQ(EnumToString(productInstance::Create()->Role), "column");
	EXPECT_EQ(EnumToString(product::Create()->DisplayMaterial), "wood");
	EXPECT_EQ(EnumToString(properties::unitPart::Create()->NativeUnit), "cm");
	EXPECT_EQ(EnumToString(projectDetails::Create()->Status), "Concept Design");
	EXPECT_EQ(EnumToString(spaceType::Create()->CodeClassification), "A-1");
	EXPECT_EQ(EnumToString(gravitySolver::takedownMessage::Create()->Code), "takeDownGraphFailed");
	EXPECT_EQ(EnumToString(visibilityState::Create()->CameraMode), "perspective");
	// This field is a list, so it starts empty and does not hold a first role.
	EXPECT_TRUE(product::Create()->AllowableStructuralRoles.empty());
}

// Assigning a nested object copies the pointer, so a change made through one parent shows in the
// other. Code that needs an independent assembly must make its own.
TEST(BFSchemaConstruction, NestedObjectsAreSharedNotCopied)
{
	auto First = polyline::Create();
	auto Second = polyline::Create();
	Second->Assembly = First->Assembly;
	First->Assembly->Name = "Shared";
	EXPECT_EQ(Second->Assembly->Name, "Shared");

	// A weak pointer does not keep the assembly alive. It must survive the first parent because
	// the second still owns it, and expire with the second, which shows that nothing else holds on
	// to it.
	std::weak_ptr<productAssembly> Watch = First->Assembly;
	First.reset();
	EXPECT_FALSE(Watch.expired());
	Second.reset();
	EXPECT_TRUE(Watch.expired());
}

TEST(BFSchemaObjectMap, AddKeysByIdAndRefusesOtherTypes)
{
	TBFSchemaObjectMap<polyline> Lines;
	const auto Line = polyline::Create();
	// Called through the base class, where the argument may be any schema object, so a wrong type
	// can only be caught at run time. It is reported as false.
	EXPECT_TRUE(static_cast<FBFSchemaObjectMap&>(Lines).Add(std::shared_ptr<FBFSchemaObject>(Line)));
	EXPECT_FALSE(static_cast<FBFSchemaObjectMap&>(Lines).Add(node::Create()));
	EXPECT_FALSE(static_cast<FBFSchemaObjectMap&>(Lines).Add(nullptr));
	// The refused node and the null must leave no entry behind.
	EXPECT_EQ(Lines.Num(), 1);
	EXPECT_EQ(Lines.Find(Line->Id), Line);
}
