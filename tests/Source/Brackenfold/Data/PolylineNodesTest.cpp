/*
 * Follows a polyline's node list from creation to deletion: what is reported, which delegates are
 * bound, and how keys, segments and hit tests follow the open or closed chain. Creation registers
 * the polyline, its role and its nodes but leaves the nodes' delete delegates unbound;
 * BindDataEvents, SetNodes with a changed list, SetClosed and a history restore bind them. Where
 * the recorder is attached decides which reports count. In its flags 96 marks a priority, 1 a
 * creation, 64 a call to SetClosed and 32 a moved node.
 */
#include "ChangeReportRecorder.h"

#include "Platform/Core/Misc/ConsoleManager.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFAngleMeasurePolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFBoundaryPolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFGuidePolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFLengthMeasurePolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFSpatialPolylineRole.h"
#include "Source/Brackenfold/Data/Keys/BFKeyedLineSegment.h"
#include "Source/Brackenfold/Tools/BFDrawable.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialCacheResult.h"
#include "tests/Support/ModelTestFixture.h"

#include <vector>

namespace
{
	class PolylineNodes : public FBFModelTestFixture
	{
	protected:
		UBFPolyLineData* Create(
			const std::vector<FVector2D>& Points, bool bClosed = false, UClass* RoleClass = UBFGuidePolylineRole::StaticClass())
		{
			return UBFPolyLineData::CreatePolyLine(Project(), RoleClass, bClosed, Points);
		}
	};

	TEST_F(PolylineNodes, CreationReportsPriorityThenCreationThenEachMovedNode)
	{
		// Attached before creation, so that the reports made while the polyline is being built are
		// caught too.
		FBFChangeReportRecorder Recorder(Broker());
		UBFPolyLineData* Polyline = Create({FVector2D(0, 0), FVector2D(10, 0), FVector2D(10, 10)});

		ASSERT_EQ(Polyline->NumNodes(), 3);
		std::vector<const UBFBaseDataObject*> Objects;
		for (const FBFChangeReport& Report : Recorder.Reports)
		{
			Objects.push_back(Report.Object);
		}
		EXPECT_EQ(Recorder.Flags(), (std::vector<uint16>{96, 1, 32, 32})) << "the node left at (0, 0) reports nothing";
		EXPECT_EQ(Objects, (std::vector<const UBFBaseDataObject*>{Polyline, Polyline, Polyline->GetNodes()[1], Polyline->GetNodes()[2]}));
		EXPECT_EQ(Polyline->GetNodes()[2]->GetNodeCoords(), FVector2D(10, 10));
		// Creation registers the role and the nodes along with the polyline, so a lookup by GUID
		// must return the very same objects.
		for (UBFBaseDataObject* Part : {static_cast<UBFBaseDataObject*>(Polyline),
				 static_cast<UBFBaseDataObject*>(Polyline->GetRoleComponent()), static_cast<UBFBaseDataObject*>(Polyline->GetNodes()[0])})
		{
			EXPECT_EQ(Project()->FindObjectByGuid(Part->GetObjectId()), Part);
		}
		EXPECT_EQ(Polyline->GetRoleComponent()->GetOuter(), Polyline);
		EXPECT_TRUE(TakeReports().empty());
	}

	TEST_F(PolylineNodes, CreationWithoutPointsStillGivesPriorityAndRole)
	{
		// Without points there are no node reports, which leaves the priority report followed by
		// the creation report.
		FBFChangeReportRecorder Recorder(Broker());
		UBFPolyLineData* Polyline =
			UBFPolyLineData::CreatePolyLine(Project(), UBFSpatialPolylineRole::StaticClass(), true, {}, "Drawn", true);

		EXPECT_EQ(Polyline->NumNodes(), 0);
		EXPECT_TRUE(Polyline->IsClosed());
		EXPECT_TRUE(Polyline->IsTransient());
		EXPECT_EQ(Polyline->GetName(), "Drawn");
		EXPECT_NE(Polyline->GetPriority(), UBFPolyLineData::UnassignedPriority);
		EXPECT_TRUE(Polyline->GetRoleComponent()->IsA<UBFSpatialPolylineRole>());
		EXPECT_EQ(Recorder.Flags(), (std::vector<uint16>{96, 1}));
	}

	TEST_F(PolylineNodes, ANodeMovesOnlyBeyondTheTolerance)
	{
		UBFPolyLineData* Polyline = Create({FVector2D(0, 0)});
		UBFNodeData* Node = Polyline->GetNodes()[0];
		int32 Heard = 0;
		Node->OnChanged.AddLambda([&Heard](UBFBaseDataObject*) { ++Heard; });
		FBFChangeReportRecorder Recorder(Broker());

		// Below the tolerance of 0.0001 the move is dropped altogether: the coordinates stay as
		// they were and neither the handler nor the broker hears of it.
		Node->SetNodeCoords(FVector2D(0.00009, 0.0));
		EXPECT_TRUE(Recorder.Reports.empty());
		EXPECT_EQ(Node->GetNodeCoords(), FVector2D(0, 0));

		// A shift of exactly 0.0001 counts as a move. It is measured from (0, 0), where the
		// dropped move left the node; from 0.00009 it would be far too small.
		Node->SetNodeCoords(FVector2D(0.0001, 0.0));
		EXPECT_EQ(Recorder.Flags(), (std::vector<uint16>{32}));
		EXPECT_EQ(Heard, 1);
		EXPECT_EQ(Node->OnChanged.GetName(), "UBFNodeData::SetNodeCoords::OnChanged");
	}

	// The move's scope is an event of the action's graph while a handler listens or the graphs are logged;
	// the change is reported and the trace name kept in every case.
	TEST_F(PolylineNodes, AMoveOpensItsScopeWhileAHandlerListensOrTheGraphsAreLogged)
	{
		struct FCase
		{
			bool bHandler;
			const char* Log;
			bool bScope;
		};
		// Of the three values used here "1" alone turns the graph log on. With "2" and no handler
		// no scope opens, so a test for a value other than zero would be wrong.
		const FCase Cases[] = {{false, "0", false}, {true, "0", true}, {false, "1", true}, {true, "1", true}, {false, "2", false}};
		IConsoleVariable* Log = IConsoleManager::Get().FindConsoleVariable("bf.EventGraphs.Log");
		ASSERT_NE(Log, nullptr);
		for (const FCase& Case : Cases)
		{
			// The node is created before the handler, the recorder and the context, so its
			// creation adds nothing to the counts below.
			UBFNodeData* Node = Create({FVector2D(0, 0)})->GetNodes()[0];
			int32 Heard = 0;
			if (Case.bHandler)
			{
				Node->OnChanged.AddLambda([&Heard](UBFBaseDataObject*) { ++Heard; });
			}
			FBFChangeReportRecorder Recorder(Broker());
			std::vector<std::string> Scopes;
			// The console variable is global to the process. It is put back to "0" once the
			// context has closed, so that a case run with "1" does not leave logging on for later
			// tests.
			Log->Set(Case.Log, ECVF_SetByConsole);
			{
				// The scopes are read from the children of this context's root event, so the
				// context must surround the move and still be alive when they are collected.
				FBFEventContext Context("Moving");
				Node->SetNodeCoords(FVector2D(5, 0));
				for (const std::shared_ptr<FBFEvent>& Child : Context.GetRootEvent()->Children)
				{
					Scopes.push_back(Child->Name);
				}
			}
			Log->Set("0", ECVF_SetByConsole);
			const std::vector<std::string> Expected =
				Case.bScope ? std::vector<std::string>{"UBFNodeData::SetNodeCoords::OnChanged"} : std::vector<std::string>{};
			EXPECT_EQ(Scopes, Expected) << Case.bHandler << Case.Log;
			EXPECT_EQ(Heard, Case.bHandler ? 1 : 0);
			EXPECT_EQ(Node->OnChanged.GetName(), "UBFNodeData::SetNodeCoords::OnChanged");
			EXPECT_EQ(Recorder.Flags(), (std::vector<uint16>{32}));
		}
	}

	TEST_F(PolylineNodes, NeighboursFollowTheOpenOrClosedChain)
	{
		struct FCase
		{
			int32 NumNodes;
			bool bClosed;
			int32 Node;
			// Indices into the node list, with the previous neighbour before the next. A closed
			// chain wraps round: of three nodes, node 0 has 2 and 1, and node 2 has 1 and 0. A
			// single closed node is its own neighbour on both sides, hence {0, 0}.
			std::vector<int32> Expected;
		};
		const FCase Cases[] = {
			{3, false, 0, {1}},
			{3, false, 2, {1}},
			{3, false, 1, {0, 2}},
			{3, true, 0, {2, 1}},
			{3, true, 2, {1, 0}},
			{1, false, 0, {}},
			{1, true, 0, {0, 0}},
		};
		for (const FCase& Case : Cases)
		{
			SCOPED_TRACE(testing::Message() << Case.NumNodes << " nodes, closed " << Case.bClosed << ", node " << Case.Node);
			UBFPolyLineData* Polyline = MakePolyline(Project(), UBFGuidePolylineRole::StaticClass(), Case.NumNodes);
			Polyline->SetIsClosed(Case.bClosed);
			std::vector<UBFNodeData*> Expected;
			for (int32 Index : Case.Expected)
			{
				Expected.push_back(Polyline->GetNodes()[Index]);
			}
			EXPECT_EQ(Polyline->GetNodes()[Case.Node]->GetNeighbourNodes(), Expected);
		}
		EXPECT_TRUE(NewObject<UBFNodeData>(Project())->GetNeighbourNodes().empty()) << "a node outside a polyline";
		UBFPolyLineData* Polyline = MakePolyline(Project(), UBFGuidePolylineRole::StaticClass(), 2);
		// Having the polyline as outer object is not enough; a node has neighbours once it is in
		// the polyline's node list.
		EXPECT_TRUE(NewObject<UBFNodeData>(Polyline)->GetNeighbourNodes().empty()) << "a node its polyline does not hold";
	}

	TEST_F(PolylineNodes, SetNodesWithTheSameListChangesNothingAndAnotherOrderRebinds)
	{
		UBFPolyLineData* Polyline = Create({FVector2D(0, 0), FVector2D(10, 0)});
		// A copy, so that Same keeps the original order after SetNodes has replaced the polyline's
		// list.
		std::vector<TObjectPtr<UBFNodeData>> Same = Polyline->GetNodes();
		FBFChangeReportRecorder Recorder(Broker());
		Polyline->SetNodes(Same);
		// Create does not bind the nodes and an equal list does not either, so a bound delegate
		// here would mean that the unchanged list had been processed.
		EXPECT_FALSE(Same[0]->OnUserDeleteRejected.IsBound()) << "nothing was bound by the unchanged list";

		Polyline->SetNodes({Same[1], Same[0]});
		EXPECT_EQ(Polyline->GetNodes()[0], Same[1]);
		EXPECT_TRUE(Same[0]->OnUserDeleteRejected.IsBound());
		EXPECT_TRUE(Same[1]->OnUserDeleteRejected.IsBound());
		EXPECT_TRUE(Recorder.Reports.empty()) << "a new order reports no change flag";
	}

	TEST_F(PolylineNodes, SetClosedAlwaysReportsAndRebinds)
	{
		UBFPolyLineData* Polyline = Create({FVector2D(0, 0), FVector2D(10, 0), FVector2D(10, 10)}, true);
		FBFChangeReportRecorder Recorder(Broker());
		// The polyline is closed already, yet the call reports and binds. Unlike SetNodes with an
		// equal list, it does not stop at an unchanged value.
		Polyline->SetClosed(true);
		EXPECT_EQ(Recorder.Flags(), (std::vector<uint16>{64}));
		EXPECT_TRUE(Polyline->GetNodes()[0]->OnUserDeleteRejected.IsBound());
	}

	// A user's delete request on a node (which a node refuses): the node goes while its polyline keeps
	// two nodes, for every role but the boundary, which keeps both; with fewer the whole polyline is
	// asked to go. A node the polyline dropped no longer speaks for it.
	TEST_F(PolylineNodes, ADeleteRequestOnANodeDeletesTheNodeWhileThePolylineKeepsTwo)
	{
		struct FCase
		{
			const char* Name;
			UClass* RoleClass;
			std::vector<FVector2D> Points;
			bool bClosed;
			// Takes the last node out of the list before its delete request is raised.
			bool bDropNodeFirst;
			// Expected calls of OnPolyLineDeleteRequested, which asks for the whole polyline to
			// go.
			int32 Requests;
			int32 NodesAfter;
			bool bClosedAfter;
		};
		const std::vector<FVector2D> Three{FVector2D(0, 0), FVector2D(10, 0), FVector2D(10, 10)};
		const std::vector<FVector2D> Two{FVector2D(0, 0), FVector2D(10, 0)};
		// The closed triangle is left with two nodes, too few for a closed shape, so it ends open.
		// The two-node measure cannot spare a node: it keeps both and passes one request on.
		// Without a role nothing happens, neither a removal nor a request.
		const FCase Cases[] = {
			{"boundary", UBFBoundaryPolylineRole::StaticClass(), Three, false, false, 0, 3, false},
			{"open guide", UBFGuidePolylineRole::StaticClass(), Three, false, false, 0, 2, false},
			{"closed triangle", UBFGuidePolylineRole::StaticClass(), Three, true, false, 0, 2, false},
			{"angle measure", UBFAngleMeasurePolylineRole::StaticClass(), Three, false, false, 0, 2, false},
			{"two-node measure", UBFLengthMeasurePolylineRole::StaticClass(), Two, false, false, 1, 2, false},
			{"guide, node dropped", UBFGuidePolylineRole::StaticClass(), Three, false, true, 0, 2, false},
			{"no role", nullptr, Three, false, false, 0, 3, false},
		};
		for (const FCase& Case : Cases)
		{
			SCOPED_TRACE(Case.Name);
			UBFPolyLineData* Polyline =
				Case.RoleClass != nullptr ? Create(Case.Points, Case.bClosed, Case.RoleClass) : MakePolyline(Project(), nullptr, 3);
			// Create leaves the nodes' delete delegates unbound, so without this call the
			// broadcast below would not reach the polyline.
			Polyline->BindDataEvents(Project());
			// Taken before the drop, so that Node still names the third node once the list has
			// been shortened.
			UBFNodeData* Node = Polyline->GetNodes().back();
			EXPECT_FALSE(Node->CanBeDeleted());
			if (Case.bDropNodeFirst)
			{
				// Dropping a node must also unbind it. If it were still bound, its request would
				// find a polyline of two nodes and ask for the whole polyline to go, where the row
				// expects 0 requests.
				Polyline->SetNodes({Polyline->GetNodes()[0], Polyline->GetNodes()[1]});
			}
			int32 Requests = 0;
			Polyline->OnPolyLineDeleteRequested.AddLambda([&](UBFPolyLineData* Requested) {
				EXPECT_EQ(Requested, Polyline);
				++Requests;
			});
			// A node cannot be deleted directly, so the user's wish reaches the polyline as a
			// rejection raised on the node. The test raises it by hand.
			Node->OnUserDeleteRejected.Broadcast("Test::Delete::OnUserDeleteRejected", Node);
			EXPECT_EQ(Requests, Case.Requests);
			EXPECT_EQ(Polyline->NumNodes(), Case.NodesAfter);
			EXPECT_EQ(Polyline->IsClosed(), Case.bClosedAfter);
			const auto& After = Polyline->GetNodes();
			// The node survives when the count still equals the number of points given: 3 of 3 for
			// the boundary, 2 of 2 for the measure, but not 2 of 3 for a guide.
			const bool bNodeStays = !Case.bDropNodeFirst && Case.NodesAfter == static_cast<int32>(Case.Points.size());
			EXPECT_EQ(std::find(After.begin(), After.end(), Node) != After.end(), bNodeStays);
		}
	}

	TEST_F(PolylineNodes, BindingTwiceLeavesOneBindingPerNode)
	{
		// With two nodes the delete becomes a request for the whole polyline, which can be
		// counted. A doubled binding would give 2.
		UBFPolyLineData* Polyline = Create({FVector2D(0, 0), FVector2D(10, 0)});
		Polyline->BindDataEvents(Project());
		Polyline->BindDataEvents(Project());
		int32 Requests = 0;
		Polyline->OnPolyLineDeleteRequested.AddLambda([&Requests](UBFPolyLineData*) { ++Requests; });
		UBFNodeData* Node = Polyline->GetNodes()[0];
		Node->OnUserDeleteRejected.Broadcast("Test::Delete::OnUserDeleteRejected", Node);
		EXPECT_EQ(Requests, 1);
	}

	TEST_F(PolylineNodes, InvalidSegmentsMatchEitherOrderWithinTheirPair)
	{
		UBFPolyLineData* Polyline = Create({FVector2D(0, 0), FVector2D(10, 0), FVector2D(10, 10)});
		const auto& Nodes = Polyline->GetNodes();
		FBFGuidCollection Pairs;
		// The GUIDs are read two at a time: nodes 0 and 1 form a pair, and node 2 is left without
		// a partner. Reading them as a chain would also mark the segment from 1 to 2.
		Pairs.Guids = {Nodes[0]->GetObjectId(), Nodes[1]->GetObjectId(), Nodes[2]->GetObjectId()};
		Polyline->SetInvalidSegments(1, Pairs);
		EXPECT_TRUE(Polyline->IsSegmentInvalid(Nodes[1], Nodes[0]));
		EXPECT_FALSE(Polyline->IsSegmentInvalid(Nodes[1], Nodes[2])) << "pairs do not overlap, and a last GUID alone makes none";
	}

	TEST_F(PolylineNodes, KeysNameNodesAndSegments)
	{
		UBFPolyLineData* Polyline = Create({FVector2D(0, 0), FVector2D(10, 0), FVector2D(10, 10)}, true);
		const FBFSelectionKey Node = Polyline->GetNodeKey(1);
		EXPECT_EQ(Node.KeyType, EBFSelectionKeyType::Edge);
		EXPECT_EQ(Node.SubObject1, Polyline->GetNodes()[1]);
		EXPECT_EQ(Node.SubObjIndex1, 1);
		EXPECT_EQ(Node.SubObject2, nullptr);
		EXPECT_EQ(Node.SubObjIndex2, -1);
		// A segment key fills both slots in the order given, so the closing segment runs from node
		// 2 to node 0. A node key leaves the second slot at null and -1.
		const FBFSelectionKey Segment = Polyline->GetSegmentKey(2, 0);
		EXPECT_EQ(Segment.KeyType, EBFSelectionKeyType::WallFace);
		EXPECT_EQ(Segment.SubObject2, Polyline->GetNodes()[0]);
		EXPECT_EQ(Segment.SubObjIndex2, 0);

		TSet<FBFSelectionKey> Keys;
		EXPECT_TRUE(Polyline->GatherSelectionCandidates(Keys, FBFFocusChain()));
		EXPECT_EQ(Keys.Num(), 6) << "three segments and three nodes of the closed triangle";
		TSet<FBFSelectionKey> OpenKeys;
		// Opening the chain takes away two keys, the closing segment's and the last node's, so 6
		// becomes 2 segments + 2 nodes = 4.
		Polyline->SetIsClosed(false);
		Polyline->GatherSelectionCandidates(OpenKeys, FBFFocusChain());
		EXPECT_EQ(OpenKeys.Num(), 4) << "the last node of an open polyline has no key of its own";
		EXPECT_FALSE(OpenKeys.Contains(Polyline->GetNodeKey(2)));
	}

	TEST_F(PolylineNodes, HitTestsUseTheNodeSequence)
	{
		UBFPolyLineData* Square = Create({FVector2D(0, 0), FVector2D(10, 0), FVector2D(10, 10), FVector2D(0, 10)}, true);
		// ContainsPoint looks at the interior, IsPointNear at the distance to the outline. The
		// point (12, 5) is 2 from the edge at x = 10, within 2.5, while (5, 5) is 5 from the
		// nearest edge and so is inside but not near. HitTestPoint accepts either.
		EXPECT_TRUE(Square->ContainsPoint(FVector2D(5, 5)));
		EXPECT_FALSE(Square->ContainsPoint(FVector2D(15, 5)));
		EXPECT_TRUE(Square->IsPointNear(FVector2D(12, 5), 2.5f));
		EXPECT_FALSE(Square->IsPointNear(FVector2D(5, 5), 2.5f));
		EXPECT_TRUE(Square->HitTestPoint(FVector2D(5, 5), 2.5f));
		EXPECT_TRUE(Square->HitTestPoint(FVector2D(12, 5), 2.5f));
		// Without nodes there is neither an interior nor an outline, so even a distance of 100
		// finds nothing.
		UBFPolyLineData* Empty = Create({});
		EXPECT_FALSE(Empty->ContainsPoint(FVector2D(0, 0)));
		EXPECT_FALSE(Empty->IsPointNear(FVector2D(0, 0), 100.0f));
	}

	TEST_F(PolylineNodes, TheDrawableFinishesClosedWithThreeNodesAndOpenWithTwo)
	{
		for (const bool bClosed : {true, false})
		{
			SCOPED_TRACE(bClosed ? "closed" : "open");
			// The polyline must start without nodes, because CreateDrawable returns null for one
			// that has some.
			UBFPolyLineData* Polyline = Create({}, bClosed);
			const std::shared_ptr<FBFDrawable> Drawable = Polyline->CreateDrawable();
			ASSERT_NE(Drawable, nullptr);
			EXPECT_EQ(Drawable->GetDataObject(), Polyline);
			Drawable->AddNode(FVector2D(0, 0));
			Drawable->AddNode(FVector2D(10, 0));
			// Two nodes are enough for an open line but one short for a closed one, whose smallest
			// shape is a triangle.
			EXPECT_EQ(Drawable->HasEnoughNodes(), !bClosed);
			Drawable->AddNode(FVector2D(10, 10));
			EXPECT_TRUE(Drawable->HasEnoughNodes());
			EXPECT_EQ(Drawable->GetNodes().size(), 3u);
			// Nodes added through the drawable land in the polyline itself and are registered with
			// the project. The pointer is kept because RemoveLastNode takes the node out of the
			// list and marks it for deletion.
			UBFNodeData* Last = Polyline->GetNodes().back();
			EXPECT_EQ(Project()->FindObjectByGuid(Last->GetObjectId()), Last);
			Drawable->RemoveLastNode();
			EXPECT_EQ(Polyline->NumNodes(), 2);
			EXPECT_TRUE(Last->IsBeingDeleted());
			EXPECT_EQ(Polyline->CreateDrawable(), nullptr) << "a polyline with nodes has nothing to build";
		}
	}

	TEST_F(PolylineNodes, KeyedSegmentsAlwaysCarryAKey)
	{
		UBFPolyLineData* Polyline = Create({FVector2D(1, 2), FVector2D(3, 4)});
		UBFNodeData* First = Polyline->GetNodes()[0];
		UBFNodeData* Second = Polyline->GetNodes()[1];

		// A default segment has a key as well, so code reading Key does not have to handle null
		// for it.
		const FBFKeyedLineSegment Empty;
		ASSERT_NE(Empty.Key, nullptr);
		EXPECT_EQ(Empty.Start, FVector2D(0, 0));

		// Two nodes are enough to find the polyline and the coordinates, but the node's position
		// in the list is not looked up: the first index stays -1 and the key type Unknown.
		const FBFKeyedLineSegment FromNodes = FBFKeyedLineSegment::FromNodes(First, Second);
		EXPECT_EQ(FromNodes.Start, FVector2D(1, 2));
		EXPECT_EQ(FromNodes.End, FVector2D(3, 4));
		EXPECT_EQ(FromNodes.Key->MainObject, Polyline);
		EXPECT_EQ(FromNodes.Key->SubObject2, Second);
		EXPECT_EQ(FromNodes.Key->SubObjIndex1, -1);
		EXPECT_EQ(FromNodes.Key->KeyType, EBFSelectionKeyType::Unknown);

		// The order in the key sets the direction: nodes 1 and 0 give a segment from (3, 4) back
		// to (1, 2).
		const FBFKeyedLineSegment FromKey = FBFKeyedLineSegment::FromNodeKey(Polyline->GetSegmentKey(1, 0));
		EXPECT_EQ(FromKey.Start, FVector2D(3, 4));
		EXPECT_EQ(FromKey.End, FVector2D(1, 2));
		const FBFKeyedLineSegment Copy = FromKey;
		EXPECT_EQ(Copy.Key, FromKey.Key) << "copies share the key";
	}

	TEST_F(PolylineNodes, BindingGivesAPolylineWithoutPriorityOneAndRestoringRegistersWhatIsMissing)
	{
		// Built with NewObject instead of CreatePolyLine, so the restore has to supply what
		// creation would have: a priority, and the registration of the polyline, its node and its
		// role.
		UBFPolyLineData* Polyline = NewObject<UBFPolyLineData>(Project());
		UBFNodeData* Node = NewObject<UBFNodeData>(Polyline);
		Polyline->AddNode(Node);
		UBFPolylineRole* Role = NewObject<UBFGuidePolylineRole>(Polyline);
		Polyline->SetRoleComponent(Role);
		// Attached after the node and the role are in place, so the single 96 expected below comes
		// from the restore.
		FBFChangeReportRecorder Recorder(Broker());

		Polyline->RestoreAfterHistoryStep(Project());
		for (UBFBaseDataObject* Part :
			{static_cast<UBFBaseDataObject*>(Polyline), static_cast<UBFBaseDataObject*>(Node), static_cast<UBFBaseDataObject*>(Role)})
		{
			EXPECT_EQ(Project()->FindObjectByGuid(Part->GetObjectId()), Part);
		}
		EXPECT_NE(Polyline->GetPriority(), UBFPolyLineData::UnassignedPriority);
		EXPECT_EQ(Recorder.FlagsOf(Polyline), (std::vector<uint16>{96}));
		EXPECT_TRUE(Node->OnUserDeleteRejected.IsBound());

		float Pinged = 0.0f;
		Polyline->OnPing.AddLambda([&Pinged](float Duration) { Pinged = Duration; });
		// The duration is handed on unchanged, and 0.25 is exact as a float, so plain equality
		// works.
		Polyline->RequestPing(0.25f);
		EXPECT_EQ(Pinged, 0.25f);
		EXPECT_EQ(Polyline->OnPing.GetName(), "UBFPolyLineData::RequestPing::OnPing");
	}

	TEST_F(PolylineNodes, SpatialElementsAreTheSegmentsWithTheClosingOneLast)
	{
		UBFPolyLineData* Polyline = Create({FVector2D(0, 0), FVector2D(10, 0), FVector2D(10, 10)}, true);
		std::vector<FBFSpatialCacheResult> Elements;
		EXPECT_TRUE(Polyline->GetSpatialGeometry(Elements));
		ASSERT_EQ(Elements.size(), 3u);
		// Elements follow the node order, element i running from node i to node i + 1, and the
		// closing one goes from node 2 back to node 0.
		EXPECT_EQ(Elements[2].Entries[0].Index, 2);
		EXPECT_EQ(Elements[2].Entries[1].Index, 0);
		EXPECT_EQ(Elements[2].Entries[1].Node.Get(), Polyline->GetNodes()[0]);
		EXPECT_EQ(Elements[0].Attributes, static_cast<uint64>(Polyline->GetAttributes()));
		EXPECT_EQ(Elements[0].Owner.Get(), Polyline);
		std::vector<FBFSpatialCacheResult> Single;
		// The one segment runs from the node to itself, in line with the neighbours {0, 0} of a
		// single closed node.
		UBFPolyLineData::CreatePolyLine(Project(), UBFGuidePolylineRole::StaticClass(), true, {FVector2D(1, 1)})
			->GetSpatialGeometry(Single);
		EXPECT_EQ(Single.size(), 1u) << "a closed polyline of one node still has its closing segment";
	}
}
