// The page's edits of the records the data owner mirrors, end to end: each edit is written by a page
// peer into the shared document, reaches the model in place, survives the application's next write
// of the whole project, and a saved file opened in a fresh world gives the same project.
#include "tests/Source/Brackenfold/ModelEndToEnd/PageWorld.h"

#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "CrdtLib/wefta/types/ArrayRef.h"

#include <functional>
#include <optional>
#include <string>

namespace
{
	using BFPageWorld::ArrayAt;
	using BFPageWorld::Coords;
	using BFPageWorld::Find;
	using BFPageWorld::MapAt;
	using BFPageWorld::MapIn;
	using BFPageWorld::NodeMap;
	using BFPageWorld::Number;
	using BFPageWorld::Text;
	using wefta::Any;
	using wefta::InsertableValue;
	using wefta::SharedString;



	// Adds to the page world the bay polyline of the key plan, helpers that edit it as the page
	// would, and helpers that read it back from the page's copy of the document.
	class PageEdits : public BFPageWorld::FPageBuildingTest
	{
	protected:
		void SetUp() override
		{
			FPageBuildingTest::SetUp();
			// A fatal failure in the base setup returns from that function alone, so it has to be
			// asked for here before the key plan is used.
			if (HasFatalFailure())
			{
				return;
			}
			for (const TObjectPtr<UBFBaseDataObject>& Item : KeyPlan->KeyplanItems.GetAllItems())
			{
				UBFPolyLineData* Polyline = Cast<UBFPolyLineData>(Item.Get());
				if (Polyline != nullptr && Cast<UBFStructuralBayPolylineRole>(Polyline->GetRoleComponent()) != nullptr)
				{
					// The bay is recognised by its role component. One of the cases later changes
					// that role, so the pointer is kept from here on instead of being searched for
					// again.
					Bay = Polyline;
				}
			}
			ASSERT_NE(Bay, nullptr);
		}

		// The page's edit of the bay's key plan map, in one transaction.
		void EditKeyPlan(const std::function<void(wefta::WriteTransaction&, const wefta::MapRef&)>& Edit)
		{
			const std::string BuildingId = Building->GetObjectId().ToString();
			const std::string KeyPlanId = KeyPlan->GetObjectId().ToString();
			Page->edit("project-1", [&](wefta::WriteTransaction& Txn, const wefta::MapRef& Root) {
				// Walks from the root through the building designs and key plans, each keyed by
				// id, and hands over the map of the one key plan.
				Edit(Txn, MapAt(MapAt(MapAt(MapAt(Root, "buildingDesigns"), BuildingId), "keyPlans"), KeyPlanId));
			});
		}

		void EditBay(const std::function<void(wefta::WriteTransaction&, const wefta::MapRef&)>& Edit)
		{
			const std::string BayId = Bay->GetObjectId().ToString();
			// Goes through the key plan edit, so that finding the bay and changing it happen in
			// the same transaction.
			EditKeyPlan(
				[&](wefta::WriteTransaction& Txn, const wefta::MapRef& Plan) { Edit(Txn, MapAt(MapAt(Plan, "canvasItems"), BayId)); });
		}

		const Any* PageKeyPlan(const Any& Root) const
		{
			return Find(Root, {"buildingDesigns", Building->GetObjectId().ToString(), "keyPlans", KeyPlan->GetObjectId().ToString()});
		}

		const Any* PageBay(const Any& Root) const
		{
			const Any* Plan = PageKeyPlan(Root);
			// The key plan may be missing from the page's copy, and the lookup needs a reference,
			// so null is passed on instead.
			return Plan != nullptr ? Find(*Plan, {"canvasItems", Bay->GetObjectId().ToString()}) : nullptr;
		}

		// The application writes the whole project into the document, as after any native edit.
		void WriteWholeProject()
		{
			World->Project()->UpdateSharedState();
			// An empty outgoing queue shows that the changes have left the application, not that
			// the page has applied them.
			ASSERT_TRUE(TickUntil([&] { return World->Owner()->GetOutgoingChanges().empty(); }));
			// Ten more ticks with pauses of 5 ms, at least 50 ms together, give the page's copy
			// time to catch up before it is read.
			for (int32 Index = 0; Index < 10; ++Index)
			{
				World->Tick();
				std::this_thread::sleep_for(std::chrono::milliseconds(5));
			}
		}

		std::vector<FVector2D> BayPoints() const
		{
			std::vector<FVector2D> Points;
			for (const UBFNodeData* Node : Bay->GetNodes())
			{
				Points.push_back(Node->GetNodeCoords());
			}
			return Points;
		}

		UBFPolyLineData* Bay = nullptr;
	};

	TEST_F(PageEdits, EachEditReachesTheModelInPlaceAndSurvivesTheNextNativeWrite)
	{
		// The ids are chosen up front because the edit that adds an object and the checks that
		// look for it must agree on them.
		const FGuid InsertedNode = FGuid::NewGuid();
		const FGuid Wall = FGuid::NewGuid();
		const FGuid WallNodes[] = {FGuid::NewGuid(), FGuid::NewGuid()};
		const FGuid Core = FGuid::NewGuid();
		const FGuid CoreNodes[] = {FGuid::NewGuid(), FGuid::NewGuid(), FGuid::NewGuid()};
		const FGuid NewLevel = FGuid::NewGuid();
		// Kept as text now: a later case deletes this level, after which the front of the list is
		// another one.
		const std::string LevelZero = Building->GetLevels().front()->GetObjectId().ToString();
		UBFPolyLineData* const OriginalBay = Bay;

		// One edit by the page with two checks, one against the model and one against the page's
		// copy. The functions run later, in the loop, so they see the state at that time.
		struct FCase
		{
			const char* Name;
			std::function<void()> Edit;
			// What the model holds once the edit is applied.
			std::function<bool()> ModelHolds;
			// What the page's copy still holds after the application wrote the whole project.
			std::function<bool(const Any&)> DocumentHolds;
		};
		// The order matters, because each case starts from what the earlier ones left behind. The
		// bay goes from two nodes to three and back to two, and the levels from two to three and
		// back.
		const FCase Cases[] = {
			{"a node moved",
				[&] {
					EditBay([](wefta::WriteTransaction& Txn, const wefta::MapRef& Polyline) {
						// Moves the second node to (800, 0) by replacing its coordinates; the
						// first stays at (0, 0).
						MapIn(Txn, ArrayAt(Polyline, "nodes"), 1).insert(Txn, "coords", Coords(800, 0));
					});
				},
				[&] {
					return BayPoints() == std::vector<FVector2D>{{0, 0}, {800, 0}};
				},
				[&](const Any& Root) {
					return Find(*PageBay(Root), {"nodes", "1", "coords", "0"})->as_number() == 800.0;
				}},
			{"a node inserted",
				[&] {
					EditBay([&](wefta::WriteTransaction& Txn, const wefta::MapRef& Polyline) {
						(void)ArrayAt(Polyline, "nodes").insert(Txn, 1, NodeMap(InsertedNode, 400, 50));
					});
				},
				[&] {
					// The new node must land between the two old ones, with the id the page gave
					// it, so that both sides go on talking about the same node.
					return Bay->NumNodes() == 3 && Bay->GetNodes()[1]->GetObjectId() == InsertedNode
						&& Bay->GetNodes()[1]->GetNodeCoords() == FVector2D(400, 50);
				},
				[&](const Any& Root) { return Find(*PageBay(Root), {"nodes"})->as_array().size() == 3; }},
			{"a node deleted",
				[&] {
					// Index 2 is the node moved to (800, 0), now last. The start and the inserted
					// node at (400, 50) remain.
					EditBay([](wefta::WriteTransaction& Txn, const wefta::MapRef& Polyline) {
						(void)ArrayAt(Polyline, "nodes").remove_range(Txn, 2, 1);
					});
				},
				[&] {
					return BayPoints() == std::vector<FVector2D>{{0, 0}, {400, 50}};
				},
				[&](const Any& Root) { return Find(*PageBay(Root), {"nodes"})->as_array().size() == 2; }},
			{"closed",
				[&] {
					EditBay(
						[](wefta::WriteTransaction& Txn, const wefta::MapRef& Polyline) { Polyline.insert_bool(Txn, "isClosed", true); });
				},
				[&] { return Bay->IsClosed(); }, [&](const Any& Root) { return Find(*PageBay(Root), {"isClosed"})->as_bool(); }},
			{"the role changed",
				[&] {
					EditBay([](wefta::WriteTransaction& Txn, const wefta::MapRef& Polyline) {
						Polyline.insert_any(Txn, "role", Any::string("facade"));
					});
				},
				[&] { return Bay->GetRoleComponent() != nullptr && Bay->GetRoleComponent()->GetRoleType() == EBFPolylineRoleType::Facade; },
				[&](const Any& Root) { return Find(*PageBay(Root), {"role"})->as_string() == "facade"; }},
			{"the role changed to a core, which no role class stands for",
				[&] {
					// The bay loses its role component but must stay in the key plan. The document
					// must still say "core" after the native write, so the role has to be carried
					// by something other than the component.
					EditBay([](wefta::WriteTransaction& Txn, const wefta::MapRef& Polyline) {
						Polyline.insert_any(Txn, "role", Any::string("core"));
					});
				},
				[&] { return Bay->GetRoleComponent() == nullptr && KeyPlan->KeyplanItems.Contains(Bay); },
				[&](const Any& Root) { return Find(*PageBay(Root), {"role"})->as_string() == "core"; }},
			{"the key plan renamed",
				[&] {
					EditKeyPlan([](wefta::WriteTransaction& Txn, const wefta::MapRef& Plan) {
						Plan.insert_any(Txn, "name", Any::string("Typical"));
					});
				},
				[&] { return KeyPlan->Name == "Typical"; },
				[&](const Any& Root) { return Find(*PageKeyPlan(Root), {"name"})->as_string() == "Typical"; }},
			{"a polyline added",
				[&] {
					EditKeyPlan([&](wefta::WriteTransaction& Txn, const wefta::MapRef& Plan) {
						// The id is both the key in the canvas items and the "_id" field of the
						// entry. The polyline is inserted complete with its nodes in one
						// transaction.
						MapAt(Plan, "canvasItems")
							.insert_new_map(Txn, Wall.ToString(),
								{{SharedString("_id"), Text(Wall.ToString())}, {SharedString("_type"), Text("polyline")},
									{SharedString("nodes"),
										InsertableValue::array({NodeMap(WallNodes[0], 0, 300), NodeMap(WallNodes[1], 600, 300)})},
									{SharedString("isClosed"), InsertableValue(Any::boolean(false))},
									{SharedString("priority"), Number(40)}, {SharedString("role"), Text("facade")}});
					});
				},
				[&] {
					// Being found in the project is not enough: the polyline must also be listed
					// in the key plan and have both its nodes.
					const auto* Added = World->Project()->FindObjectByGuid<UBFPolyLineData>(Wall);
					return Added != nullptr && KeyPlan->KeyplanItems.Contains(Added) && Added->NumNodes() == 2;
				},
				[&](const Any& Root) {
					return Find(*PageKeyPlan(Root), {"canvasItems", Wall.ToString()}) != nullptr;
				}},
			{"a core line added",
				[&] {
					// Like the facade line, but closed, with three nodes and an orientation index,
					// and with a role for which the model makes no component.
					EditKeyPlan([&](wefta::WriteTransaction& Txn, const wefta::MapRef& Plan) {
						MapAt(Plan, "canvasItems")
							.insert_new_map(Txn, Core.ToString(),
								{{SharedString("_id"), Text(Core.ToString())}, {SharedString("_type"), Text("polyline")},
									{SharedString("nodes"),
										InsertableValue::array({NodeMap(CoreNodes[0], 100, 100), NodeMap(CoreNodes[1], 300, 100),
											NodeMap(CoreNodes[2], 300, 250)})},
									{SharedString("isClosed"), InsertableValue(Any::boolean(true))}, {SharedString("priority"), Number(41)},
									{SharedString("role"), Text("core")}, {SharedString("pointOrientationIndex"), Number(2)}});
					});
				},
				[&] {
					const auto* Added = World->Project()->FindObjectByGuid<UBFPolyLineData>(Core);
					return Added != nullptr && KeyPlan->KeyplanItems.Contains(Added) && Added->NumNodes() == 3
						&& Added->GetRoleComponent() == nullptr;
				},
				[&](const Any& Root) {
					const Any* Line = Find(*PageKeyPlan(Root), {"canvasItems", Core.ToString()});
					// With no role component to hold them, the role and the orientation index 2
					// must still come back unchanged from the native write.
					return Line != nullptr && Find(*Line, {"role"})->as_string() == "core" && Find(*Line, {"isClosed"})->as_bool()
						&& Find(*Line, {"pointOrientationIndex"})->as_number() == 2 && Find(*Line, {"nodes"})->as_array().size() == 3;
				}},
			{"a polyline deleted",
				[&] {
					// Has to follow the cases that edit the bay, since those look up its entry in
					// the canvas items.
					EditKeyPlan([&](wefta::WriteTransaction& Txn, const wefta::MapRef& Plan) {
						MapAt(Plan, "canvasItems").remove(Txn, OriginalBay->GetObjectId().ToString());
					});
				},
				[&] { return !KeyPlan->KeyplanItems.Contains(OriginalBay); },
				[&](const Any& Root) {
					return Find(*PageKeyPlan(Root), {"canvasItems", OriginalBay->GetObjectId().ToString()}) == nullptr;
				}},
			{"a level renamed",
				[&] {
					const std::string BuildingId = Building->GetObjectId().ToString();
					Page->edit("project-1", [&](wefta::WriteTransaction& Txn, const wefta::MapRef& Root) {
						// Levels are an array, so the page reaches them by position, not by id as
						// with buildings and key plans.
						MapIn(Txn, ArrayAt(MapAt(MapAt(Root, "buildingDesigns"), BuildingId), "levels"), 0)
							.insert_any(Txn, "name", Any::string("Lobby"));
					});
				},
				[&] { return Building->GetLevels().front()->LevelName == "Lobby"; },
				[&](const Any& Root) {
					return PageBuilding(Root, Building->GetObjectId())->find("levels")->as_array()[0].find("name")->as_string() == "Lobby";
				}},
			{"a level added",
				[&] {
					// The level is appended with just its id, type, name and a weak reference to
					// the key plan. The model must turn that reference into a pointer to the
					// existing plan, not make a second one.
					const std::string BuildingId = Building->GetObjectId().ToString();
					Page->edit("project-1", [&](wefta::WriteTransaction& Txn, const wefta::MapRef& Root) {
						(void)ArrayAt(MapAt(MapAt(Root, "buildingDesigns"), BuildingId), "levels")
							.push_back(Txn,
								InsertableValue::map({{SharedString("_id"), Text(NewLevel.ToString())},
									{SharedString("_type"), Text("level")}, {SharedString("name"), Text("Roof")},
									{SharedString("keyPlan"),
										InsertableValue::map({{SharedString("_weakTarget"), Text(KeyPlan->GetObjectId().ToString())},
											{SharedString("_weakType"), Text("keyPlan")}})}}));
					});
				},
				[&] {
					return Building->GetLevels().size() == 3 && Building->GetLevels().back()->GetObjectId() == NewLevel
						&& Building->GetLevels().back()->KeyPlan == KeyPlan;
				},
				[&](const Any& Root) { return PageBuilding(Root, Building->GetObjectId())->find("levels")->as_array().size() == 3; }},
			{"a level deleted",
				[&] {
					// Removes the first level, the one renamed above. The count drops from 3 to 2,
					// and comparing with the id noted at the start proves that the right one went.
					const std::string BuildingId = Building->GetObjectId().ToString();
					Page->edit("project-1", [&](wefta::WriteTransaction& Txn, const wefta::MapRef& Root) {
						(void)ArrayAt(MapAt(MapAt(Root, "buildingDesigns"), BuildingId), "levels").remove_range(Txn, 0, 1);
					});
				},
				[&] { return Building->GetLevels().size() == 2 && Building->GetLevels().front()->GetObjectId().ToString() != LevelZero; },
				[&](const Any& Root) { return PageBuilding(Root, Building->GetObjectId())->find("levels")->as_array().size() == 2; }},
			{"the design option renamed",
				[&] {
					Page->edit("project-1", [&](wefta::WriteTransaction& Txn, const wefta::MapRef& Root) {
						MapIn(Txn, ArrayAt(Root, "designOptions"), 0).insert_any(Txn, "name", Any::string("Scheme A"));
					});
				},
				[&] { return World->Project()->DesignOptions.front()->OptionName == "Scheme A"; },
				[&](const Any& Root) {
					return Find(Root, {"designOptions", "0", "name"})->as_string() == "Scheme A";
				}},
		};
		for (const FCase& Case : Cases)
		{
			Case.Edit();
			// Fatal on purpose: the later cases build on this edit, so going on without it would
			// just give misleading failures.
			ASSERT_TRUE(TickUntil(Case.ModelHolds)) << Case.Name;
			// If the model had missed part of the edit, this write would put the old state back
			// into the document, and the two checks below would notice.
			WriteWholeProject();
			EXPECT_TRUE(Case.ModelHolds()) << Case.Name;
			EXPECT_TRUE(Case.DocumentHolds(Page->caller_facing_json("project-1"))) << Case.Name;
		}

		// Save, answered as the page would, and open the file in a fresh world: the same project.
		std::string Saved;
		std::vector<uint8> Bytes;
		// Fatal failures inside the helper end just the helper, so they are passed on here before
		// its results are used.
		ASSERT_NO_FATAL_FAILURE(SaveAndOpenInAFreshWorld(File, Saved, Bytes));
		// The fresh world takes up a second document started from the saved bytes, so nothing can
		// come over from the first one.
		AdoptOn("project-2", &Bytes);
		EXPECT_EQ(ProjectForms(), Saved);
	}

	TEST_F(PageEdits, ABuildingThePageDeletedStaysDeleted)
	{
		// Copied before the edit, because the building may be gone by the time the id is compared.
		const FGuid Id = Building->GetObjectId();
		Page->edit("project-1",
			[&](wefta::WriteTransaction& Txn, const wefta::MapRef& Root) { MapAt(Root, "buildingDesigns").remove(Txn, Id.ToString()); });
		// Either outcome counts as the deletion having arrived: the project no longer finds the
		// building, or the object is still there but marked as being deleted.
		ASSERT_TRUE(
			TickUntil([&] { return World->Project()->FindObjectByGuid<UBFBuildingData>(Id) == nullptr || Building->IsBeingDeleted(); }));
		const auto& Buildings = World->Project()->BuildingDesigns;
		// In both cases the project's own list must have let go of the building. Null entries are
		// skipped before their id is read.
		EXPECT_TRUE(std::none_of(
			Buildings.begin(), Buildings.end(), [&](const UBFBuildingData* Each) { return Each != nullptr && Each->GetObjectId() == Id; }));
		// Two whole writes in a row, since a building the model still held on to would be written
		// back into the document by one of them.
		WriteWholeProject();
		WriteWholeProject();
		EXPECT_EQ(PageBuilding(Page->caller_facing_json("project-1"), Id), nullptr);
	}
}
