// A key plan's snap records through its snap index are those of asking every polyline in turn: on
// random plans of open and closed polylines (single nodes, repeated items, nodes borrowed from
// another polyline, polylines left out of spatial queries) while nodes move one by one or by
// segment keys as the transform tools move them, polylines come and go, node lists are set and
// the change journal overflows, at cursors near and far and tolerances small and large.
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFPolylineChangeJournal.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFGuidePolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFSpatialPolylineRole.h"
#include "Source/Brackenfold/Utils/Cursor/BFSnapQuery.h"
#include "Source/Brackenfold/Utils/Cursor/BFSnappableLineSegment.h"
#include "Source/Brackenfold/Utils/Cursor/BFSnappablePoint.h"
#include "tests/Support/ModelTestFixture.h"

#include <random>
#include <string>
#include <vector>

namespace
{
class KeyPlanSnapIndex : public FBFModelTestFixture
{
protected:
	void SetUp() override
	{
		FBFModelTestFixture::SetUp();
		KeyPlan = UBFKeyPlanData::CreateKeyPlan(Project(), Project(), "Plan");
	}

	FVector2D RandomPoint(double Spread) { return FVector2D(Coordinate(Random) * Spread, Coordinate(Random) * Spread); }

	UBFPolyLineData* AddPolyline()
	{
		const int32 Count = std::uniform_int_distribution<int32>(1, 6)(Random);
		const FVector2D Origin = RandomPoint(1000.0);
		std::vector<FVector2D> Points;
		for (int32 Node = 0; Node < Count; ++Node)
		{
			Points.push_back(Origin + RandomPoint(60.0));
		}
		const bool bGuide = Chance(Random) < 0.3;
		const bool bLeftOut = Chance(Random) < 0.15;
		UBFPolyLineData* Polyline = UBFPolyLineData::CreatePolyLine(KeyPlan, bGuide ? UBFGuidePolylineRole::StaticClass() : UBFSpatialPolylineRole::StaticClass(),
			Count > 2 && Chance(Random) < 0.5, Points, NAME_None, bLeftOut);
		KeyPlan->KeyplanItems.Add(Polyline);
		return Polyline;
	}

	UBFPolyLineData* AnyPolyline()
	{
		const auto& Items = KeyPlan->KeyplanItems.GetAllItems();
		const size_t Index = std::uniform_int_distribution<size_t>(0, Items.size() - 1)(Random);
		return Cast<UBFPolyLineData>(Items[Index].Get());
	}

	// One random edit of the plan, as the tools and the page make them.
	void Edit()
	{
		const int32 Kind = std::uniform_int_distribution<int32>(0, 11)(Random);
		UBFPolyLineData* Polyline = AnyPolyline();
		if (Kind <= 4 && Polyline != nullptr && Polyline->NumNodes() > 0)
		{
			// A move of some of its nodes, small or across the plan.
			const double Reach = Kind == 0 ? 1000.0 : 20.0;
			for (const TObjectPtr<UBFNodeData>& Node : Polyline->GetNodes())
			{
				if (Chance(Random) < 0.6)
				{
					Node->SetNodeCoords(Node->GetNodeCoords() + RandomPoint(Reach) - FVector2D(Reach / 2, Reach / 2));
				}
			}
		}
		else if (Kind == 5)
		{
			AddPolyline();
		}
		else if (Kind == 6 && Polyline != nullptr && Polyline != KeyPlan->GetBoundaryPolyline())
		{
			KeyPlan->KeyplanItems.Remove(Polyline);
		}
		else if (Kind == 7 && Polyline != nullptr)
		{
			// Listed a second time.
			KeyPlan->KeyplanItems.Add(Polyline);
		}
		else if (Kind == 8 && Polyline != nullptr && Polyline->NumNodes() > 1)
		{
			// Its node list set again: reversed, or a node dropped.
			std::vector<TObjectPtr<UBFNodeData>> Nodes = Polyline->GetNodes();
			if (Chance(Random) < 0.5)
			{
				std::reverse(Nodes.begin(), Nodes.end());
			}
			else
			{
				Nodes.pop_back();
			}
			Polyline->SetNodes(Nodes);
		}
		else if (Kind >= 10 && Polyline != nullptr && Polyline->NumNodes() > 1)
		{
			// A move or a turn as the transform tools make it, by segment keys: of every segment,
			// which leaves the nodes' box for the index, or of some of them.
			std::vector<FBFSelectionKey> Keys;
			for (int32 Node = 0; Node + 1 < Polyline->NumNodes(); ++Node)
			{
				if (Kind == 10 || Chance(Random) < 0.5)
				{
					FBFSelectionKey Key;
					Key.MainObject = Polyline;
					Key.KeyType = EBFSelectionKeyType::LineSegment;
					Key.SubObject1 = Polyline->GetNodes()[static_cast<size_t>(Node)];
					Key.SubObject2 = Polyline->GetNodes()[static_cast<size_t>(Node + 1)];
					Key.SubObjIndex1 = Node;
					Key.SubObjIndex2 = Node + 1;
					Keys.push_back(Key);
				}
			}
			if (Chance(Random) < 0.5)
			{
				// A drag's step: often small, leaving the box in the cells it was filed in; a cursor is
				// then brought to its last node.
				const bool bSmall = Chance(Random) < 0.5;
				const double Reach = bSmall ? 40.0 : 300.0;
				const FVector2D Offset = RandomPoint(Reach) - FVector2D(Reach / 2, Reach / 2);
				if (bSmall)
				{
					LastMovedAlone = Polyline->GetNodes().back();
				}
				Polyline->OffsetObjectPosition(Keys, FVector(Offset.X, Offset.Y, 0.0));
			}
			else
			{
				const FVector2D Pivot = RandomPoint(1000.0);
				Polyline->RotateObject(Keys, FVector(Pivot.X, Pivot.Y, 0.0), static_cast<float>(Chance(Random) * 90.0));
			}
			if (Chance(Random) < 0.4)
			{
				// One node moved on its own before the index reads the box the move left.
				UBFNodeData* Node = Polyline->GetNodes()[0];
				Node->SetNodeCoords(Node->GetNodeCoords() + RandomPoint(800.0) - FVector2D(400.0, 400.0));
				LastMovedAlone = Node;
			}
		}
		else if (Kind == 9 && Polyline != nullptr)
		{
			// A node of another polyline borrowed: its moves are that polyline's.
			UBFPolyLineData* Lender = AnyPolyline();
			if (Lender != nullptr && Lender != Polyline && Lender->NumNodes() > 0)
			{
				std::vector<TObjectPtr<UBFNodeData>> Nodes = Polyline->GetNodes();
				Nodes.push_back(Lender->GetNodes()[0]);
				Polyline->SetNodes(Nodes);
			}
		}
	}

	FBFSnapQuery QueryAt(const FVector2D& Cursor, float Tolerance, bool bThroughIndex) const
	{
		FBFSnapQuery Query;
		Query.CursorPoint = FBFPlanePoint(Cursor, Query.Plane);
		Query.Tolerance = Tolerance;
		Query.bThroughKeyPlanIndex = bThroughIndex;
		return Query;
	}

	// The same records in the same order, through the index and by asking every polyline.
	void ExpectSameRecords(const FVector2D& Cursor, float Tolerance, const std::string& Case)
	{
		std::vector<FBFSnappablePoint> Indexed;
		std::vector<FBFSnappablePoint> Scanned;
		const bool bIndexed = KeyPlan->GetSnappablePoints(Indexed, QueryAt(Cursor, Tolerance, true));
		const bool bScanned = KeyPlan->GetSnappablePoints(Scanned, QueryAt(Cursor, Tolerance, false));
		EXPECT_EQ(bIndexed, bScanned) << Case;
		ASSERT_EQ(Indexed.size(), Scanned.size()) << Case;
		for (size_t Index = 0; Index < Indexed.size(); ++Index)
		{
			EXPECT_EQ(Indexed[Index].Key, Scanned[Index].Key) << Case << ", point " << Index;
			EXPECT_EQ(Indexed[Index].Location, Scanned[Index].Location) << Case << ", point " << Index;
			EXPECT_EQ(Indexed[Index].PointType, Scanned[Index].PointType) << Case << ", point " << Index;
		}
		std::vector<FBFSnappableLineSegment> IndexedSegments;
		std::vector<FBFSnappableLineSegment> ScannedSegments;
		KeyPlan->GetSnappableLineSegments(IndexedSegments, QueryAt(Cursor, Tolerance, true));
		KeyPlan->GetSnappableLineSegments(ScannedSegments, QueryAt(Cursor, Tolerance, false));
		ASSERT_EQ(IndexedSegments.size(), ScannedSegments.size()) << Case;
		for (size_t Index = 0; Index < IndexedSegments.size(); ++Index)
		{
			EXPECT_EQ(IndexedSegments[Index].Key, ScannedSegments[Index].Key) << Case << ", segment " << Index;
			EXPECT_EQ(IndexedSegments[Index].Location, ScannedSegments[Index].Location) << Case << ", segment " << Index;
		}
		Records += Scanned.size() + ScannedSegments.size();
	}

	// Cursors on nodes, beside them and anywhere, with tolerances from a pixel to the whole plan.
	void ExpectSameRecordsAround(const std::string& Case)
	{
		for (int32 Probe = 0; Probe < 12; ++Probe)
		{
			const float Tolerance = Probe % 4 == 3 ? 1500.0f : std::uniform_real_distribution<float>(0.5f, 40.0f)(Random);
			FVector2D Cursor = RandomPoint(1100.0);
			UBFPolyLineData* Polyline = AnyPolyline();
			if (Probe == 0 && LastMovedAlone != nullptr)
			{
				// Where the last node moved on its own, or by a small step of its polyline, now lies.
				Cursor = LastMovedAlone->GetNodeCoords() + RandomPoint(Tolerance) * 0.7;
			}
			else if (Probe % 2 == 0 && Polyline != nullptr && Polyline->NumNodes() > 0)
			{
				Cursor = Polyline->GetNodes()[0]->GetNodeCoords() + RandomPoint(Tolerance) * 0.7;
			}
			ExpectSameRecords(Cursor, Tolerance, Case + ", probe " + std::to_string(Probe));
		}
	}

	UBFKeyPlanData* KeyPlan = nullptr;
	UBFNodeData* LastMovedAlone = nullptr;
	std::mt19937 Random;
	std::uniform_real_distribution<double> Coordinate{0.0, 1.0};
	std::uniform_real_distribution<double> Chance{0.0, 1.0};
	size_t Records = 0;
};

TEST_F(KeyPlanSnapIndex, RandomPlansAndEditsSnapAsAskingEveryPolyline)
{
	for (uint32 Seed = 1; Seed <= 12; ++Seed)
	{
		Random.seed(Seed);
		const int32 Polylines = std::uniform_int_distribution<int32>(0, 150)(Random);
		for (int32 Index = 0; Index < Polylines; ++Index)
		{
			AddPolyline();
		}
		for (int32 Round = 0; Round < 15; ++Round)
		{
			const int32 Edits = std::uniform_int_distribution<int32>(0, 6)(Random);
			for (int32 Edit = 0; Edit < Edits; ++Edit)
			{
				this->Edit();
			}
			ExpectSameRecordsAround("seed " + std::to_string(Seed) + ", round " + std::to_string(Round));
		}
		KeyPlan = UBFKeyPlanData::CreateKeyPlan(Project(), Project(), "Plan " + std::to_string(Seed));
		LastMovedAlone = nullptr;
	}
	EXPECT_GT(Records, 1000u) << "the cursors meet records";
}

TEST_F(KeyPlanSnapIndex, MovesBeyondWhatTheJournalKeepsAreFollowed)
{
	Random.seed(7);
	for (int32 Index = 0; Index < 40; ++Index)
	{
		AddPolyline();
	}
	ExpectSameRecordsAround("before");
	// Two polylines moved back and forth more often than the journal holds, the last move far.
	UBFPolyLineData* First = Cast<UBFPolyLineData>(KeyPlan->KeyplanItems.GetAllItems()[1].Get());
	UBFPolyLineData* Second = Cast<UBFPolyLineData>(KeyPlan->KeyplanItems.GetAllItems()[2].Get());
	for (size_t Move = 0; Move <= FBFPolylineChangeJournal::Capacity; ++Move)
	{
		First->GetNodes()[0]->SetNodeCoords(FVector2D(double(Move % 7), 0.0));
		Second->GetNodes()[0]->SetNodeCoords(FVector2D(0.0, double(Move % 5)));
	}
	First->GetNodes()[0]->SetNodeCoords(FVector2D(4000.0, 4000.0));
	ExpectSameRecords(FVector2D(4000.0, 4001.0), 3.0f, "at the far move");
	ExpectSameRecordsAround("after");
}
}
