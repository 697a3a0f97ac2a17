/*
 * Checks how a polyline's role class is chosen, from the role type or from the type name in a JSON
 * form, and what happens when no class fits. The first test reads the static class map alone and
 * needs no project. The others make polylines in the fixture's project, because they watch its
 * object registry and the reports raised along the way. A type without a class gives a null role,
 * while a role object whose class has no type is reported.
 */
#include "Platform/Json/JsonObject.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFAngleMeasurePolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFBoundaryPolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFDeckBoundaryPolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFDeckPartitionPolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFDepthWidthMeasurePolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFGuidePolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFLengthMeasurePolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFSitePolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFSpatialPolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFStructuralBayPolylineRole.h"
#include "tests/Support/ModelTestFixture.h"

#include <utility>
#include <vector>

namespace
{
using FPolylineRoles = FBFModelTestFixture;

TEST(PolylineRoleClasses, TheClassMapHoldsTheTenTypesThatHaveAClass)
{
	using enum EBFPolylineRoleType;
	const std::pair<EBFPolylineRoleType, UClass*> Expected[] = {
		{Bay, UBFStructuralBayPolylineRole::StaticClass()},
		{DeckPartition, UBFDeckPartitionPolylineRole::StaticClass()},
		{DeckBoundary, UBFDeckBoundaryPolylineRole::StaticClass()},
		{Space, UBFSpatialPolylineRole::StaticClass()},
		{Facade, UBFBoundaryPolylineRole::StaticClass()},
		{Guide, UBFGuidePolylineRole::StaticClass()},
		{LengthMeasure, UBFLengthMeasurePolylineRole::StaticClass()},
		{AngleMeasure, UBFAngleMeasurePolylineRole::StaticClass()},
		{Site, UBFSitePolylineRole::StaticClass()},
		{DepthWidthMeasure, UBFDepthWidthMeasurePolylineRole::StaticClass()},
	};
	// Bound by reference, not copied, so that its address can be compared with a second call at
	// the end.
	const auto& Map = UBFPolylineRole::GetRoleClassMap();
	// Together with the ten lookups below, the count rules out an extra entry that no lookup would
	// notice.
	EXPECT_EQ(Map.Num(), 10);
	for (const auto& [Type, Class] : Expected)
	{
		// Find returns a pointer to the stored class pointer, hence the double indirection and the
		// null check before it is followed.
		const UClass* const* Found = Map.Find(Type);
		ASSERT_NE(Found, nullptr) << static_cast<int32>(Type);
		EXPECT_EQ(*Found, Class);
	}
	// These enum values have no entry, so code that looks up a type must be ready for null.
	for (const EBFPolylineRoleType Missing : {None, Core, Count})
	{
		EXPECT_EQ(Map.Find(Missing), nullptr);
	}
	EXPECT_EQ(&UBFPolylineRole::GetRoleClassMap(), &Map) << "built once";
}

TEST_F(FPolylineRoles, ARoleIsMadeFromTheTypeItsFormNames)
{
	UBFPolyLineData* Polyline = MakePolyline(Project(), nullptr, 0);
	const FGuid Id = FGuid::NewGuid();
	auto Form = std::make_shared<FJsonObject>();
	Form->SetStringField("componentType", "AngleMeasure");
	Form->SetStringField("Guid", Id.ToString(EGuidFormats::Digits));
	// Counted before the call: a role registered first under a generated id and then again under
	// the form's Guid would add two entries, not one.
	const int32 Registered = Project()->NumRegisteredObjects();
	UBFPolylineRole* Role = UBFPolylineRole::CreateFromJson(Form, Polyline);
	ASSERT_NE(Role, nullptr);
	EXPECT_EQ(Project()->NumRegisteredObjects(), Registered + 1) << "one entry, under the form's identity";
	EXPECT_TRUE(Role->IsA<UBFAngleMeasurePolylineRole>());
	EXPECT_EQ(Role->GetOuter(), Polyline);
	EXPECT_EQ(Role->GetObjectId(), Id);
	EXPECT_EQ(Project()->FindObjectByGuid(Id), Role);

	// "Core" and "None" are enum names without a class, so being a known name is not enough to
	// make a role.
	for (const char* Unknown : {"Core", "None", "Staircase", ""})
	{
		Form->SetStringField("componentType", Unknown);
		EXPECT_EQ(UBFPolylineRole::CreateFromJson(Form, Polyline), nullptr) << Unknown;
	}
	// A form with no componentType field at all is refused in the same way as an unknown name.
	EXPECT_EQ(UBFPolylineRole::CreateFromJson(std::make_shared<FJsonObject>(), Polyline), nullptr);
	EXPECT_EQ(static_cast<uint64>(Polyline->GetAttributes()), 0u) << "a polyline left without a role has no flags";
}

TEST_F(FPolylineRoles, ARoleOfAnUnknownClassIsReportedAndGivesNoFlags)
{
	UBFPolyLineData* Polyline = MakePolyline(Project(), UBFPolylineRole::StaticClass(), 0, RF_Transient);
	EXPECT_EQ(static_cast<uint64>(Polyline->GetAttributes()), 320u);
	// Taken after both the creation and the attribute query, so the single report covers the two
	// steps together.
	const std::vector<std::string> Reports = TakeReports();
	ASSERT_EQ(Reports.size(), 1u);
	EXPECT_NE(Reports[0].find("Unexpected Code Entry"), std::string::npos);
}
}
