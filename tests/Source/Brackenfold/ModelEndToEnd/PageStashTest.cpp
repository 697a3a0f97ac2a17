// The page's edits inside a building the application has stashed (its design option is not the one
// in focus): each reaches the document's next native writes unchanged and nothing older comes back,
// the building brought back by a focus holds them, and so do a save and a reopen.
#include "tests/Source/Brackenfold/ModelEndToEnd/PageWorld.h"

#include "Source/Brackenfold/Data/BFFocusManager.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFProjectHistoryData.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"
#include "Source/BrackenfoldCrdt/Private/SharedStateDocument.h"
#include "CrdtLib/wefta/types/ArrayRef.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace
{
	using BFPageWorld::ArrayAt;
	using BFPageWorld::Coords;
	using BFPageWorld::Encoded;
	using BFPageWorld::Find;
	using BFPageWorld::MapAt;
	using BFPageWorld::MapIn;
	using BFPageWorld::NodeMap;
	using BFPageWorld::Text;
	using wefta::Any;
	using wefta::InsertableValue;
	using wefta::SharedString;

	class PageStash : public BFPageWorld::FPageBuildingTest
	{
	protected:
		void SetUp() override
		{
			FPageBuildingTest::SetUp();
			if (HasFatalFailure())
			{
				return;
			}
			BuildingId = Building->GetObjectId();
			KeyPlanId = KeyPlan->GetObjectId();
			for (const UBFLevelData* Level : Building->GetLevels())
			{
				LevelIds.push_back(Level->GetObjectId());
			}
			for (const TObjectPtr<UBFBaseDataObject>& Item : KeyPlan->KeyplanItems.GetAllItems())
			{
				if (const auto* Line = Cast<UBFPolyLineData>(Item.Get()); Line != nullptr && Line->NumNodes() == 2)
				{
					BayId = Line->GetObjectId();
				}
			}
			ASSERT_TRUE(BayId.IsValid());
		}

		UBFProjectData& Project() const { return *World->Project(); }
		UBFBuildingData* TheBuilding() const { return Project().FindObjectByGuid<UBFBuildingData>(BuildingId); }

		// What the select state does when a design option is picked in the menu.
		void FocusDesignOption(UBFTopLevelDesignOptionData* Option)
		{
			FBFEventContext Context("Handle design option focused");
			Option->UnstashBuildings();
			World->Owner()->GetFocusManager()->SetNewFocusRoot(&Project(), Option);
			World->Owner()->ScheduleStashInactiveBuildings();
			World->Owner()->ProjectHistory->Clear();
		}

		// The application writes the whole project into the document, as after any native edit.
		void WriteWholeProject()
		{
			Project().UpdateSharedState();
			ASSERT_NO_FATAL_FAILURE(Settle());
		}

		void EditBuilding(const std::function<void(wefta::WriteTransaction&, const wefta::MapRef&)>& Edit)
		{
			Page->edit("project-1", [&](wefta::WriteTransaction& Txn, const wefta::MapRef& Root) {
				Edit(Txn, MapAt(MapAt(Root, "buildingDesigns"), BuildingId.ToString()));
			});
		}

		wefta::MapRef CanvasItemsIn(const wefta::MapRef& Design) const
		{
			return MapAt(MapAt(MapAt(Design, "keyPlans"), KeyPlanId.ToString()), "canvasItems");
		}

		UBFPolyLineData* Polyline(const FGuid& Id) const { return Project().FindObjectByGuid<UBFPolyLineData>(Id); }

		// The line of the building's key plan with that id, if the key plan lists it.
		UBFPolyLineData* LineOfThePlan(const FGuid& Id) const
		{
			const auto* Plan = Project().FindObjectByGuid<UBFKeyPlanData>(KeyPlanId);
			UBFPolyLineData* Line = Polyline(Id);
			return Plan != nullptr && Line != nullptr && Plan->KeyplanItems.Contains(Line) ? Line : nullptr;
		}

		FGuid BuildingId;
		FGuid KeyPlanId;
		FGuid BayId;
		std::vector<FGuid> LevelIds;
	};

	TEST_F(PageStash, EditsInsideAStashedBuildingReachTheModelAndSurviveNativeWritesASaveAndAReopen)
	{
		const FGuid Wall = FGuid::NewGuid();
		const FGuid WallNodes[] = {FGuid::NewGuid(), FGuid::NewGuid()};
		const FGuid Roof = FGuid::NewGuid();
		const std::string Id = BuildingId.ToString();
		const std::string Plan = KeyPlanId.ToString();
		UBFTopLevelDesignOptionData* First = Project().DesignOptions.front();

		(void)World->TakeReports();
		// The select state's copy of the design option, then focus on the copy: the original's
		// building is stashed on the next tick.
		UBFTopLevelDesignOptionData* Copy = nullptr;
		{
			FBFEventContext Context("Duplicating Design Option");
			Copy = Project().DuplicateDesignOption(First);
			ASSERT_NE(Copy, nullptr);
			ASSERT_TRUE(World->Owner()->GetFocusManager()->SetNewFocusRoot(&Project(), Copy));
		}
		const FGuid CopyId = Copy->GetObjectId();
		ASSERT_TRUE(TickUntil([&] { return Building->IsStashed(); }));
		ASSERT_NO_FATAL_FAILURE(Settle());
		EXPECT_EQ(World->TakeReports(), std::vector<std::string>{}) << "the stash";

		// What of the page's copy an edit writes: a record or a field at a path, or the levels in order.
		using FPath = std::vector<std::string>;
		using FPart = std::function<std::string(const Any&)>;
		const auto At = [](FPath Path) -> FPart {
			return [Path](const Any& Root) {
				const Any* Value = &Root;
				for (std::size_t Step = 0; Value != nullptr && Step < Path.size(); ++Step)
				{
					Value = Find(*Value, {Path[Step]});
				}
				return Encoded(Value);
			};
		};
		// The levels' records also hold the analysis' results, which the native side writes anew.
		const FPart Levels = [Id](const Any& Root) {
			std::string Out;
			const Any* List = Find(Root, {"buildingDesigns", Id, "levels"});
			for (std::size_t Index = 0; List != nullptr && Index < List->as_array().size(); ++Index)
			{
				const Any& Level = List->as_array()[Index];
				Out += Encoded(Level.find("_id")) + Encoded(Level.find("name")) + Encoded(Level.find("keyPlan")) + ";";
			}
			return Out;
		};
		const FPart BayRecord = At({"buildingDesigns", Id, "keyPlans", Plan, "canvasItems", BayId.ToString()});
		const FPart WallRecord = At({"buildingDesigns", Id, "keyPlans", Plan, "canvasItems", Wall.ToString()});
		const FPart PlanName = At({"buildingDesigns", Id, "keyPlans", Plan, "name"});
		const FPart BuildingName = At({"buildingDesigns", Id, "name"});

		struct FEdit
		{
			const char* Name;
			std::function<void(wefta::WriteTransaction&, const wefta::MapRef&)> Edit;
			// The part of the page's copy the edit changes.
			const char* Part;
			// What the model holds once the building is back with all the edits; null for a field it
			// does not hold.
			std::function<bool()> ModelHolds;
		};
		const std::map<std::string, FPart> Parts = {{"bay", BayRecord}, {"wall", WallRecord},
			{"plan name", PlanName}, {"building name", BuildingName}, {"levels", Levels}};
		const FEdit Edits[] = {
			{"a wall added with a label the model does not hold",
				[&](wefta::WriteTransaction& Txn, const wefta::MapRef& B) {
					CanvasItemsIn(B).insert_new_map(Txn, Wall.ToString(),
						{{SharedString("_id"), Text(Wall.ToString())}, {SharedString("_type"), Text("polyline")},
							{SharedString("nodes"), InsertableValue::array({NodeMap(WallNodes[0], 0, 300), NodeMap(WallNodes[1], 600, 300)})},
							{SharedString("isClosed"), InsertableValue(Any::boolean(false))}, {SharedString("priority"), InsertableValue(Any::number(40))},
							{SharedString("role"), Text("facade")}, {SharedString("pointOrientationIndex"), InsertableValue(Any::number(1))},
							{SharedString("pointHeading"), Coords(0, 1)}, {SharedString("labels"), InsertableValue::array({Text("north")})}});
				},
				"wall", [&] { return LineOfThePlan(Wall) != nullptr && LineOfThePlan(Wall)->NumNodes() == 2; }},
			{"a node of the wall moved",
				[&](wefta::WriteTransaction& Txn, const wefta::MapRef& B) {
					MapIn(Txn, ArrayAt(MapAt(CanvasItemsIn(B), Wall.ToString()), "nodes"), 1).insert(Txn, "coords", Coords(800, 300));
				},
				"wall", [&] { return LineOfThePlan(Wall) != nullptr && LineOfThePlan(Wall)->GetNodes()[1]->GetNodeCoords() == FVector2D(800, 300); }},
			{"the wall's role changed",
				[&](wefta::WriteTransaction& Txn, const wefta::MapRef& B) {
					MapAt(CanvasItemsIn(B), Wall.ToString()).insert_any(Txn, "role", Any::string("guide"));
				},
				"wall",
				[&] {
					return LineOfThePlan(Wall) != nullptr && LineOfThePlan(Wall)->GetRoleComponent() != nullptr
						&& LineOfThePlan(Wall)->GetRoleComponent()->GetRoleType() == EBFPolylineRoleType::Guide;
				}},
			{"a label added",
				[&](wefta::WriteTransaction& Txn, const wefta::MapRef& B) {
					(void)ArrayAt(MapAt(CanvasItemsIn(B), Wall.ToString()), "labels").push_back(Txn, Text("glazed"));
				},
				"wall", nullptr},
			{"the key plan renamed",
				[&](wefta::WriteTransaction& Txn, const wefta::MapRef& B) {
					MapAt(MapAt(B, "keyPlans"), Plan).insert_any(Txn, "name", Any::string("Typical"));
				},
				"plan name",
				[&] {
					const auto* Found = Project().FindObjectByGuid<UBFKeyPlanData>(KeyPlanId);
					return Found != nullptr && Found->Name == "Typical";
				}},
			{"the building named", [&](wefta::WriteTransaction& Txn, const wefta::MapRef& B) { B.insert_any(Txn, "name", Any::string("North wing")); },
				"building name", nullptr},
			{"a level added",
				[&](wefta::WriteTransaction& Txn, const wefta::MapRef& B) {
					(void)ArrayAt(B, "levels")
						.push_back(Txn, InsertableValue::map({{SharedString("_id"), Text(Roof.ToString())}, {SharedString("_type"), Text("level")},
											{SharedString("name"), Text("Roof")},
											{SharedString("keyPlan"), InsertableValue::map({{SharedString("_weakTarget"), Text(Plan)},
																		  {SharedString("_weakType"), Text("keyPlan")}})}}));
				},
				"levels",
				[&] {
					// The ground level is deleted below.
					const auto& Now = TheBuilding()->GetLevels();
					return Now.size() == 2 && Now.back()->GetObjectId() == Roof && Now.back()->LevelName == "Roof"
						&& Now.back()->KeyPlan != nullptr && Now.back()->KeyPlan->GetObjectId() == KeyPlanId;
				}},
			{"a level deleted", [&](wefta::WriteTransaction& Txn, const wefta::MapRef& B) { (void)ArrayAt(B, "levels").remove_range(Txn, 0, 1); },
				"levels",
				[&] {
					const auto& Now = TheBuilding()->GetLevels();
					return !Now.empty() && Now.front()->GetObjectId() == LevelIds[1];
				}},
			{"the bay deleted", [&](wefta::WriteTransaction& Txn, const wefta::MapRef& B) { (void)CanvasItemsIn(B).remove(Txn, BayId.ToString()); },
				"bay", [&] { return LineOfThePlan(BayId) == nullptr; }},
		};

		// Every part as the page last wrote it, checked after every step.
		std::map<std::string, std::string> Expected;
		const auto TakeThePagesCopy = [&] {
			const Any Root = Page->caller_facing_json("project-1");
			for (const auto& [Part, Projection] : Parts)
			{
				Expected[Part] = Projection(Root);
			}
		};
		TakeThePagesCopy();
		const auto ExpectAsThePageWrote = [&](const std::string& DocumentId, const std::string& Step) {
			const Any Root = Page->caller_facing_json(DocumentId);
			for (const auto& [Part, Encoding] : Expected)
			{
				EXPECT_EQ(Parts.at(Part)(Root), Encoding) << Part << " after " << Step;
			}
		};
		for (const FEdit& Edit : Edits)
		{
			const std::string Before = Expected[Edit.Part];
			EditBuilding(Edit.Edit);
			TakeThePagesCopy();
			ASSERT_NE(Expected[Edit.Part], Before) << Edit.Name;
			ASSERT_NO_FATAL_FAILURE(Settle()) << Edit.Name;
			EXPECT_TRUE(TheBuilding()->IsStashed()) << Edit.Name << ": the building is stashed again as it now stands";
			ExpectAsThePageWrote("project-1", Edit.Name);
			for (int32 Write = 1; Write <= 2; ++Write)
			{
				ASSERT_NO_FATAL_FAILURE(WriteWholeProject());
				ExpectAsThePageWrote("project-1", std::string(Edit.Name) + ", native write " + std::to_string(Write));
			}
			// The later edits stand on this one.
			ASSERT_FALSE(HasFailure()) << Edit.Name;
		}
		EXPECT_EQ(World->TakeReports(), std::vector<std::string>{}) << "nothing reached a stashed building's lists";

		const auto ExpectTheModelHoldsTheEdits = [&](const std::string& Step) {
			ASSERT_NE(TheBuilding(), nullptr) << Step;
			ASSERT_FALSE(TheBuilding()->IsStashed()) << Step;
			for (const FEdit& Edit : Edits)
			{
				EXPECT_TRUE(Edit.ModelHolds == nullptr || Edit.ModelHolds()) << Edit.Name << " after " << Step;
			}
		};

		// Back to the first design option: the building comes back with every edit, and the native
		// writes of the whole building keep what the page wrote.
		FocusDesignOption(First);
		ASSERT_TRUE(TickUntil([&] { return !TheBuilding()->IsStashed(); }));
		ASSERT_NO_FATAL_FAILURE(Settle());
		ExpectTheModelHoldsTheEdits("the building came back");
		for (int32 Write = 1; Write <= 2; ++Write)
		{
			ASSERT_NO_FATAL_FAILURE(WriteWholeProject());
			ExpectAsThePageWrote("project-1", "the building came back, native write " + std::to_string(Write));
		}

		std::string Saved;
		std::vector<uint8> Bytes;
		ASSERT_NO_FATAL_FAILURE(SaveAndOpenInAFreshWorld(File, Saved, Bytes));
		AdoptOn("project-2", &Bytes);
		ASSERT_NO_FATAL_FAILURE(Settle());
		ExpectAsThePageWrote("project-2", "a save and a reopen");
		// The first design option is in focus again: the copy's building is the one stashed.
		const auto* CopyAgain = Project().FindObjectByGuid<UBFTopLevelDesignOptionData>(CopyId);
		ASSERT_NE(CopyAgain, nullptr);
		const UBFBuildingData* CopysBuilding = CopyAgain->Canvas->GetPlaceableDataOfType<UBFBuildingPlacementData>().front()->BuildingDesign;
		ASSERT_TRUE(TickUntil([&] { return CopysBuilding->IsStashed(); }));
		ExpectTheModelHoldsTheEdits("a save and a reopen");
		ASSERT_NO_FATAL_FAILURE(WriteWholeProject());
		ExpectAsThePageWrote("project-2", "a save, a reopen and a native write");
		EXPECT_TRUE(CopysBuilding->IsStashed()) << "the analysis of the open leaves the stashed building so";
		EXPECT_EQ(World->TakeReports(), std::vector<std::string>{}) << "the open";
	}
}
