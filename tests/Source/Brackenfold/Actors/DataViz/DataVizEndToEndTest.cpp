// A level shown end to end on the real broker, focus manager and wall cache: its key polyline with
// its wall mesh, its guide and its length measure, their selection and focus stencils, and the lines
// of one frame.
#include "LineComponentTestFixture.h"
#include "Source/Brackenfold/Actors/DataViz/BFGuideActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFMeasureOverlayActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFPolyLineActor.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/Keys/BFKeyedLineSegment.h"
#include "Source/Brackenfold/Data/Keys/BFSelectionKey.h"
#include "Source/Brackenfold/Data/Keys/BFSelectionKeyStateChange.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFGuidePolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFLengthMeasurePolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFSpatialPolylineRole.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"
#include "Source/Brackenfold/Utils/SelectionIds/BFSelectionIds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <tuple>

namespace
{
	class DataVizEndToEndTest : public FLineComponentTestFixture
	{
	protected:
		DataVizEndToEndTest()
		{
			KeyPlan = GiveKeyPlan(LevelsA[0]);
			ShowAllLayers();
			Wall = AddThrough(UBFSpatialPolylineRole::StaticClass(), {FVector2D(0.0, 0.0), FVector2D(500.0, 0.0)});
			Guide = AddThrough(UBFGuidePolylineRole::StaticClass(), {FVector2D(0.0, 100.0), FVector2D(500.0, 100.0)});
			Measure = AddThrough(UBFLengthMeasurePolylineRole::StaticClass(), {FVector2D(0.0, 200.0), FVector2D(500.0, 200.0)});
			Measure->GetRoleComponent()->ZHeight = 300.0f;
			// The level actor and the key polyline actor it spawns for the wall.
			LevelActor = SpawnLevelActor(LevelsA[0]);
			WallActor = SpawnPolyLineActor<ABFPolyLineActor>(Wall, LevelsA[0]);
			FinishMeshes();
		}

		UBFPolyLineData* AddThrough(UClass* RoleClass, const std::vector<FVector2D>& Points)
		{
			UBFPolyLineData* PolyLine = MakePolylineThrough(RoleClass, Points);
			KeyPlan->KeyplanItems.Add(PolyLine);
			Broker()->RequestSnapshotUpdate();
			return PolyLine;
		}

		void FinishMeshes()
		{
			do
			{
				WaitForBackgroundTasks();
			} while (ProcessGameThreadTasks() > 0);
		}

		int32 Stencil() const { return WallActor->DynamicMeshComponent->GetCustomDepthStencilValue(); }

		// The project hands the level the selection data's change of the level's key for the wall.
		void SetWallState(EBFSelectionState State)
		{
			FBFSelectionKeyStateChange Change;
			ASSERT_TRUE(LevelsA[0]->MakeSelectionKeyFor(Wall, Change.Key));
			Change.NewState = State;
			Project()->HandleSelectionStateChanged({Change});
		}

		// The wall's segment among the selection data's drivers, which its component draws by.
		void SelectWallSegment()
		{
			FBFSelectionKey Key = *FBFKeyedLineSegment::FromNodes(Wall->GetNodes()[0], Wall->GetNodes()[1]).Key;
			Key.SubObjIndex1 = 0;
			Key.SubObjIndex2 = 1;
			Key.SetKeyType();
			Owner()->GetSelectionData()->AddSelectedDriverObject(Key, /*bWithExtendedKeys=*/false);
			ProcessGameThreadTasks();
		}

		UBFKeyPlanData* KeyPlan = nullptr;
		UBFPolyLineData* Wall = nullptr;
		UBFPolyLineData* Guide = nullptr;
		UBFPolyLineData* Measure = nullptr;
		ABFLevelDataActor* LevelActor = nullptr;
		ABFPolyLineActor* WallActor = nullptr;
	};

	TEST_F(DataVizEndToEndTest, TheLevelSpawnsItsAnnotationsAndTheWallGetsItsMesh)
	{
		EXPECT_NE(Cast<ABFGuideActor>(LevelActor->FindAnnotation(Guide)), nullptr);
		EXPECT_NE(Cast<ABFMeasureOverlayActor>(LevelActor->FindAnnotation(Measure)), nullptr);
		EXPECT_EQ(LevelActor->NumAnnotations(), 2);
		EXPECT_EQ(LevelActor->FindAnnotation(Wall), nullptr);

		const FDynamicMesh3& Mesh = *WallActor->DynamicMeshComponent->GetMesh();
		ASSERT_GT(Mesh.VertexCount(), 0);
		ASSERT_TRUE(Mesh.HasVertexColors());
		// The wall's one segment: its selection id is in the mesh, and no other id is.
		const uint16 SegmentId = WallActor->LookupEdgeSelectionId(Wall, Wall->GetNodes()[0], Wall->GetNodes()[1]);
		ASSERT_NE(SegmentId, 0);
		const FVector3f SegmentColor = BFSelectionIds::EncodeIdColor(SegmentId);
		const FVector3f NoId = BFSelectionIds::EncodeIdColor(0);
		bool bFoundSegment = false;
		for (int32 Vertex = 0; Vertex < Mesh.VertexCount(); ++Vertex)
		{
			const FVector3f Color = Mesh.GetVertexColor(Vertex);
			bFoundSegment = bFoundSegment || Color == SegmentColor;
			EXPECT_TRUE(Color == SegmentColor || Color == NoId) << "vertex " << Vertex;
		}
		EXPECT_TRUE(bFoundSegment);
	}

	// An edit runs in an event context: the rebuilds it causes meet in one request.
	TEST_F(DataVizEndToEndTest, EachEditOfAPolylineOfTheLevelDeliversOneMesh)
	{
		const uint32 Before = WallActor->DynamicMeshComponent->GetMeshChangeCount();
		const auto Edit = [this](UBFPolyLineData* PolyLine, EBFDataObjectChangeFlags Flags, const FVector2D& Moved) {
			{
				FBFEventContext Context("Edit");
				PolyLine->GetNodes()[1]->SetNodeCoords(Moved);
				Broker()->PublishChange(PolyLine, ToMask(Flags));
			}
			FinishMeshes();
		};
		Edit(Wall, EBFDataObjectChangeFlags::Geometry, FVector2D(600.0, 0.0));
		EXPECT_EQ(WallActor->DynamicMeshComponent->GetMeshChangeCount(), Before + 1);
		Edit(Guide, EBFDataObjectChangeFlags::Shape, FVector2D(600.0, 100.0));
		EXPECT_EQ(WallActor->DynamicMeshComponent->GetMeshChangeCount(), Before + 2);
	}

	TEST_F(DataVizEndToEndTest, SelectionAndFocusMeetInTheStencil)
	{
		Manager()->SetNewFocusChain(Project(), {OptionA, PlacementB});
		ProcessGameThreadTasks();
		EXPECT_EQ(Stencil(), 0);
		SetWallState(EBFSelectionState::HoveredAndSelected);
		EXPECT_EQ(Stencil(), 3);
		Manager()->SetNewFocusChain(Project(), {OptionA, PlacementA, LevelsA[0]});
		ProcessGameThreadTasks();
		EXPECT_EQ(Stencil(), 103);
	}

	TEST_F(DataVizEndToEndTest, AFrameDrawsTheWallTheGuideAndTheMeasureAtItsHeight)
	{
		// A plain polyline draws its lines only while selected.
		SelectWallSegment();
		TakeLines();
		Tick();
		std::set<std::tuple<long, long, long, long, long>> Drawn;
		for (const FBFBatchedLine& Line : TakeLines())
		{
			Drawn.insert({std::lround(Line.StartX), std::lround(Line.StartY), std::lround(static_cast<float>(Line.StartZ)),
				std::lround(Line.EndX), std::lround(static_cast<float>(Line.EndZ))});
		}
		const std::set<std::tuple<long, long, long, long, long>> Expected = {
			{0, 0, 0, 500, 0},
			{0, 100, 0, 500, 0},
			{0, 200, 300, 500, 300},
		};
		EXPECT_EQ(Drawn, Expected);
	}
}
