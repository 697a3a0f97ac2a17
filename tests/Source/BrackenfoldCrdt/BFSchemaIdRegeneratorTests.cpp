// Fresh ids for a pasted tree: every "_id" is replaced and recorded; nothing else changes.
#include "BFSchemaTestUtils.h"

#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaWalkingArchive.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

using namespace BFSchema;
using namespace BFSchemaTest;

namespace
{
	// Collects every "_id" of a tree, in visit order.
	class FIdCollector final : public FBFSchemaWalkingArchive
	{
	public:
		std::vector<FGuid> Ids;

		void VisitGuid(std::string_view Name, FGuid& Value) override
		{
			if (Name == "_id")
			{
				Ids.push_back(Value);
			}
		}
		bool IsWriting() const override { return true; }
		bool IsReading() const override { return false; }
	};

	std::vector<FGuid> IdsOf(FBFSchemaObject& Object)
	{
		FIdCollector Collector;
		Object.VisitFields(Collector);
		return Collector.Ids;
	}

	// A pasted copy: a polyline with nodes, an assembly with a precursor and a parameter, and an overlay,
	// read back from its clipboard JSON.
	std::shared_ptr<polyline> PastedPolyline()
	{
		auto Line = polyline::Create();
		Line->Role = EPolylineRole::Guide;
		for (int32 Index = 0; Index < 3; ++Index)
		{
			auto Node = node::Create();
			Node->Coords = FVector2D(Index, -Index);
			Line->Nodes.push_back(Node);
		}
		Line->Assembly->OriginalAssemblyId = Guid("0123456789ABCDEFFEDCBA9876543210");
		Line->Assembly->ApplicationLabel = "Floor";
		Line->Assembly->Provider = FBFSchemaWeakRef(Guid("11111111222222223333333344444444"), "provider");
		Line->Assembly->Products.push_back(productPrecursor::Create());
		Line->Assembly->Properties.Add(EBFStructuralParameter::EdgeGap, properties::float_::Create());
		Line->Overlay = polylineOverlay::Create();
		Line->Overlay->HorizontalAlignment = EHorizontalAlignment::Right;
		return polyline::FromJsonObject(ToJsonObject(Line));
	}
}

TEST(BFSchemaIdRegenerator, PastedCopyGetsFreshIdsAndKeepsEverythingElse)
{
	const auto Line = PastedPolyline();
	const std::vector<FGuid> Before = IdsOf(*Line);
	ASSERT_EQ(Before.size(), 8u) << "polyline, 3 nodes, assembly, precursor, parameter value, overlay";
	const std::string TextBefore = ToText(Line);
	const FGuid PrecursorOwner = Line->Assembly->Products[0]->OwnerId;

	const TMap<FGuid, FGuid> Remap = ReassignIds(Line);

	const std::vector<FGuid> After = IdsOf(*Line);
	ASSERT_EQ(After.size(), Before.size());
	EXPECT_EQ(Remap.Num(), static_cast<int32>(Before.size()));
	std::set<FGuid> Seen(Before.begin(), Before.end());
	for (std::size_t Index = 0; Index < Before.size(); ++Index)
	{
		EXPECT_EQ(Remap.FindRef(Before[Index]), After[Index]);
		EXPECT_TRUE(Seen.insert(After[Index]).second) << "a new id repeats an old or another new one";
	}

	// References, other GUID fields, enums and optionals are untouched: with the ids mapped back the
	// tree writes exactly as before.
	EXPECT_EQ(Line->Assembly->Provider.Target, Guid("11111111222222223333333344444444"));
	EXPECT_EQ(Line->Assembly->OriginalAssemblyId, std::optional<FGuid>(Guid("0123456789ABCDEFFEDCBA9876543210")));
	EXPECT_EQ(Line->Assembly->Products[0]->OwnerId, PrecursorOwner);
	EXPECT_EQ(Line->Role, EPolylineRole::Guide);
	EXPECT_EQ(Line->Overlay->HorizontalAlignment, EHorizontalAlignment::Right);
	EXPECT_EQ(Line->Assembly->ApplicationLabel, std::optional<std::string>("Floor"));
	EXPECT_EQ(Line->Nodes.size(), 3u);
	std::string TextAfter = ToText(Line);
	for (std::size_t Index = 0; Index < Before.size(); ++Index)
	{
		const std::string New = After[Index].ToString();
		TextAfter.replace(TextAfter.find(New), New.size(), Before[Index].ToString());
	}
	EXPECT_EQ(TextAfter, TextBefore);
}

TEST(BFSchemaIdRegenerator, MapKeysAndReadOnlyFieldsStay)
{
	auto Plan = keyPlan::Create();
	auto Line = polyline::Create();
	const FGuid LineId = Line->Id;
	Plan->CanvasItems.Add(Line);
	Plan->UnderlayImage = referenceUnderlayImage::Create();
	const FGuid ImageId = Plan->UnderlayImage->Id;

	const TMap<FGuid, FGuid> Remap = ReassignIds(Plan);

	// The keyPlan, the polyline and its assembly; the read-only underlay image is never visited.
	EXPECT_EQ(Remap.Num(), 3);
	EXPECT_EQ(Plan->CanvasItems.Find(LineId), Line);
	EXPECT_NE(Line->Id, LineId);
	EXPECT_EQ(Remap.FindRef(LineId), Line->Id);
	EXPECT_EQ(Plan->UnderlayImage->Id, ImageId);
	EXPECT_TRUE(ReassignIds(nullptr).Num() == 0);
}
