// The page's changes as the incoming phase reads them, end to end through the relay: a change read
// in part gives the model a read of the whole document gives, and a record with a value the
// application cannot hold is refused (or its number clamped) with one stderr line, while the rest
// of the page's change is applied and the document gets the native state back. The first read of
// an adopted document, a page's or a file's, tells and refuses the same way.
#include "tests/Source/Brackenfold/ModelEndToEnd/PageWorld.h"

#include "CrdtLib/wefta/Store.h"
#include "CrdtLib/wefta/types/ArrayRef.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFSitePlacementData.h"
#include "Source/Brackenfold/Data/BFProjectFile.h"
#include "Source/BrackenfoldCrdt/Private/SharedStateDocument.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace
{
	using BFPageWorld::ArrayAt;
	using BFPageWorld::Coords;
	using BFPageWorld::Find;
	using BFPageWorld::MapAt;
	using BFPageWorld::MapIn;
	using BFPageWorld::NodeMap;
	using BFPageWorld::Text;
	using wefta::Any;
	using wefta::InsertableValue;
	using wefta::SharedString;

	using FEntries = std::vector<std::pair<SharedString, InsertableValue>>;

	// Puts the id and type ahead of the given fields, so callers pass just the fields that belong
	// to the kind of record. Fields is taken by value and moved into the map, so a list handed
	// over with std::move is used up.
	InsertableValue Record(const FGuid& Id, const std::string& Type, FEntries Fields)
	{
		Fields.insert(Fields.begin(), {{SharedString("_id"), Text(Id.ToString())}, {SharedString("_type"), Text(Type)}});
		return InsertableValue::map(std::move(Fields));
	}

	// Builds a reference that names its target by id and type and holds none of the target's
	// content. The target has to be in the document by its own path, as the key plan of a level is
	// under keyPlans.
	InsertableValue Weak(const std::string& Type, const FGuid& Target)
	{
		return InsertableValue::map({{SharedString("_weakTarget"), Text(Target.ToString())}, {SharedString("_weakType"), Text(Type)}});
	}

	// A facade line from its first node at (X, Y) to one 600 to the right, keyed by its id.
	std::pair<SharedString, InsertableValue> LineEntry(const FGuid& Id, const FGuid& FirstNode, double X, double Y, int32 Priority)
	{
		// The same id serves as the map key and as the record's _id. The second node is at x = 600
		// whatever X is, so when a test passes NaN or 1e300 as X, the first node alone is unfit
		// and exactly one refusal is expected for the line.
		return {SharedString(Id.ToString()),
			Record(Id, "polyline",
				{{SharedString("nodes"), InsertableValue::array({NodeMap(FirstNode, X, Y), NodeMap(FGuid::NewGuid(), 600, Y)})},
					{SharedString("isClosed"), InsertableValue(Any::boolean(false))}, {SharedString("priority"), InsertableValue(Any::number(Priority))},
					{SharedString("role"), Text("facade")}})};
	}

	// A building whose one key plan holds the lines, with one level on it unless it has no levels.
	std::pair<SharedString, InsertableValue> BuildingEntry(const FGuid& Id, const FGuid& Plan, FEntries Lines, bool bWithLevels = true)
	{
		// The plan's id is used three times and must agree: as the key in keyPlans, as the plan's
		// own _id and as the target of the level's weak reference below.
		FEntries Fields = {{SharedString("keyPlans"),
			InsertableValue::map({{SharedString(Plan.ToString()),
				Record(Plan, "keyPlan", {{SharedString("name"), Text("Plan")}, {SharedString("canvasItems"), InsertableValue::map(std::move(Lines))}})}})}};
		// Without levels the field is left out altogether instead of being written as an empty
		// array. The tests that pass false expect "levels: missing field" for this building.
		if (bWithLevels)
		{
			// The level gets a new id on each call, so a test that needs to find this level again
			// has to reach it by its place in the array.
			Fields.push_back({SharedString("levels"),
				InsertableValue::array({Record(FGuid::NewGuid(), "level", {{SharedString("name"), Text("Ground")}, {SharedString("keyPlan"), Weak("keyPlan", Plan)}})})});
		}
		return {SharedString(Id.ToString()), Record(Id, "building", std::move(Fields))};
	}

	// The option carries its own canvas record with a new id and an empty canvasItems map, so the
	// option is complete and can stand beside an unfit record without adding a refusal of its own.
	InsertableValue OptionMap(const FGuid& Id, const std::string& Name)
	{
		return Record(Id, "designOption",
			{{SharedString("name"), Text(Name)}, {SharedString("canvas"), Record(FGuid::NewGuid(), "designCanvas", {{SharedString("canvasItems"), InsertableValue::map({})}})}});
	}

	// The lines of the capture that tell of a record from the page or a file, sorted.
	std::vector<std::string> ToldLines(const std::string& Captured)
	{
		std::istringstream Lines(Captured);
		std::vector<std::string> Told;
		for (std::string Line; std::getline(Lines, Line);)
		{
			// Other output on stderr is passed over, so a test can compare the result with an
			// exact list and still let unrelated lines through.
			if (Line.find("from the page: ") != std::string::npos || Line.find("from the file: ") != std::string::npos)
			{
				Told.push_back(Line);
			}
		}
		// Sorting frees the tests from the order in which refusals are told. Expected lists must
		// be written in the same order: with equal prefixes, "building ..." comes before "node
		// ...".
		std::sort(Told.begin(), Told.end());
		return Told;
	}


	// std::to_string gives six decimals, so (800, 0) becomes "(800.000000,0.000000)". Both forms
	// go through here, which keeps equal coordinates equal as text; a difference too small for the
	// sixth decimal would not show.
	std::string CoordsText(const FVector2D& Coords) { return "(" + std::to_string(Coords.X) + "," + std::to_string(Coords.Y) + ")"; }

	// What a page edits of the project, one line per record, in an order neither side's containers
	// decide: design options; buildings with their levels (name, key plan) in order and their key
	// plans by id, each with its polylines by id (closed flag, nodes in order).
	struct FEditableForm
	{
		// Keyed by the kind of record followed by its place or ids. The map sorts by that key, so
		// the text comes out the same however the model or the schema object stores its records. A
		// second record with the same key would overwrite the first.
		std::map<std::string, std::string> Lines;

		std::string Text() const
		{
			std::string Out;
			for (const auto& [Key, Line] : Lines)
			{
				Out += Key + " " + Line + "\n";
			}
			return Out;
		}
	};

	// The form of the live model. It must write the same keys and values as the overload for the
	// schema object below, character for character, because the two texts are compared as they
	// stand. A field added to one has to be added to the other.
	FEditableForm FormOf(UBFProjectData& Project)
	{
		FEditableForm Form;
		int32 OptionIndex = 0;
		for (const UBFTopLevelDesignOptionData* Option : Project.DesignOptions)
		{
			// The key is the option's position and the id is in the value, so two options that
			// swap places give different text even though the same options are present.
			Form.Lines["option " + std::to_string(OptionIndex++)] = Option->GetObjectId().ToString() + " " + Option->OptionName;
		}
		for (UBFBuildingData* Building : Project.BuildingDesigns)
		{
			const std::string BuildingId = Building->GetObjectId().ToString();
			std::string Levels;
			// Levels are joined into the building's own line in array order, so a changed order
			// shows up as a changed building line.
			for (const UBFLevelData* Level : Building->GetLevels())
			{
				// A level with no key plan is written as "-", the mark the other overload uses for
				// a reference whose target id is not valid.
				Levels += " " + Level->GetObjectId().ToString() + ":" + Level->LevelName + ":"
					+ (Level->KeyPlan != nullptr ? Level->KeyPlan->GetObjectId().ToString() : std::string("-"));
			}
			Form.Lines["building " + BuildingId] = Building->BuildingDescription + Levels;
			for (const UBFKeyPlanData* KeyPlan : Building->GetKeyPlans())
			{
				const std::string KeyPlanId = KeyPlan->GetObjectId().ToString();
				Form.Lines["keyplan " + BuildingId + " " + KeyPlanId] = KeyPlan->Name;
				for (const TObjectPtr<UBFBaseDataObject>& Item : KeyPlan->KeyplanItems.GetAllItems())
				{
					const auto* Polyline = Cast<UBFPolyLineData>(Item.Get());
					if (Polyline == nullptr)
					{
						// Key plan items of other kinds are left out of the form, so the
						// comparison says nothing about them.
						continue;
					}
					std::string Line = Polyline->IsClosed() ? "closed" : "open";
					for (const UBFNodeData* Node : Polyline->GetNodes())
					{
						Line += ' ';
						Line += Node->GetObjectId().ToString();
						Line += CoordsText(Node->GetNodeCoords());
					}
					// The key plan's id is part of the key, so a line that ends up under the wrong
					// plan is seen as a difference even if its nodes are right.
					Form.Lines["polyline " + KeyPlanId + " " + Polyline->GetObjectId().ToString()] = Line;
				}
			}
		}
		return Form;
	}

	// The form of a whole read of the document. Ids of buildings, key plans and lines are taken
	// from the map keys here, while the model's form asks the objects themselves, so a key that
	// disagreed with the model's id would show.
	FEditableForm FormOf(const BFSchema::project& Project)
	{
		FEditableForm Form;
		int32 OptionIndex = 0;
		for (const auto& Option : Project.DesignOptions)
		{
			Form.Lines["option " + std::to_string(OptionIndex++)] = Option->Id.ToString() + " " + Option->Name;
		}
		for (const auto& [Id, Building] : Project.BuildingDesigns.Objects)
		{
			const std::string BuildingId = Id.ToString();
			std::string Levels;
			for (const auto& Level : Building->Levels)
			{
				// The schema object holds the key plan as a weak reference, so its target id is
				// printed directly, where the model's form follows a pointer to the plan and asks
				// it for its id.
				Levels += " " + Level->Id.ToString() + ":" + Level->Name + ":"
					+ (Level->KeyPlan.Target.IsValid() ? Level->KeyPlan.Target.ToString() : std::string("-"));
			}
			Form.Lines["building " + BuildingId] = Building->Description + Levels;
			for (const auto& [KeyPlanGuid, KeyPlan] : Building->KeyPlans.Objects)
			{
				const std::string KeyPlanId = KeyPlanGuid.ToString();
				Form.Lines["keyplan " + BuildingId + " " + KeyPlanId] = KeyPlan->Name;
				for (const auto& [LineId, Polyline] : KeyPlan->CanvasItems.Objects)
				{
					std::string Line = Polyline->bIsClosed ? "closed" : "open";
					for (const auto& Node : Polyline->Nodes)
					{
						Line += ' ';
						Line += Node->Id.ToString();
						Line += CoordsText(Node->Coords);
					}
					Form.Lines["polyline " + KeyPlanId + " " + LineId.ToString()] = Line;
				}
			}
		}
		return Form;
	}

	// Starts each test with a native building that the page already holds, and keeps the ids of
	// the building, its first key plan and its structural bay line. Edits are made in the page's
	// copy through the helpers here; the results are looked up in the model by id.
	class PageIncoming : public BFPageWorld::FPageWorldTest
	{
	protected:
		void SetUp() override
		{
			FPageWorldTest::SetUp();
			StartWorldOn("project-1");
			Building = AddNativeBuilding();
			BuildingId = Building->GetObjectId();
			KeyPlanId = Building->GetKeyPlans().front()->GetObjectId();
			// The bay is recognised by its role component, not by its place among the items. If
			// several lines had that role, the last one met would be kept.
			for (const TObjectPtr<UBFBaseDataObject>& Item : Building->GetKeyPlans().front()->KeyplanItems.GetAllItems())
			{
				const auto* Line = Cast<UBFPolyLineData>(Item.Get());
				if (Line != nullptr && Cast<UBFStructuralBayPolylineRole>(Line->GetRoleComponent()) != nullptr)
				{
					BayId = Line->GetObjectId();
				}
			}
			// The tests edit and look up the bay by this id, so set-up ends here when the id does
			// not lead to a polyline.
			ASSERT_NE(Polyline(BayId), nullptr);
			// The edits walk the page's own maps down to this building, so the page must have
			// received it before a test begins.
			ASSERT_TRUE(TickUntil([&] { return PageBuilding(Page->caller_facing_json("project-1"), BuildingId) != nullptr; }));
			// Lets the traffic from adding the building come to rest, so that what a test sees
			// afterwards comes from its own edit.
			Settle();
		}

		// The model's data objects, looked up by id (a full read may have replaced them).
		UBFBuildingData* TheBuilding() const { return World->Project()->FindObjectByGuid<UBFBuildingData>(BuildingId); }
		UBFPolyLineData* Polyline(const FGuid& Id) const { return World->Project()->FindObjectByGuid<UBFPolyLineData>(Id); }

		// Runs the edit in one page transaction and hands it the building's map, so several writes
		// in one call reach the application as one change.
		void EditBuilding(const std::function<void(wefta::WriteTransaction&, const wefta::MapRef&)>& Edit)
		{
			Page->edit("project-1", [&](wefta::WriteTransaction& Txn, const wefta::MapRef& Root) { Edit(Txn, MapAt(MapAt(Root, "buildingDesigns"), BuildingId.ToString())); });
		}

		static wefta::MapRef KeyPlanIn(const wefta::MapRef& Building, const FGuid& Id) { return MapAt(MapAt(Building, "keyPlans"), Id.ToString()); }

		wefta::MapRef BayIn(const wefta::MapRef& Building) const { return MapAt(MapAt(KeyPlanIn(Building, KeyPlanId), "canvasItems"), BayId.ToString()); }

		// The page's whole copy of the building, as the page reads it.
		Any PageBuildingCopy() const
		{
			// Root has to stay alive while Copy is used, since Copy points into it; the result is
			// therefore returned by value. A page that does not hold the building gives a default
			// Any.
			const Any Root = Page->caller_facing_json("project-1");
			const Any* Copy = PageBuilding(Root, BuildingId);
			return Copy != nullptr ? *Copy : Any();
		}

		FGuid BuildingId;
		FGuid KeyPlanId;
		FGuid BayId;
		// Used while setting up. Tests go through TheBuilding() instead, because a pointer kept
		// across a full read may no longer be the model's object.
		UBFBuildingData* Building = nullptr;
	};

	// Compares two routes to the same state: the model as changed step by step by partial reads,
	// and a fresh read of the whole document. A partial read that missed or misplaced something
	// makes the two texts differ.
	TEST_F(PageIncoming, EachChangeReadInPartGivesTheModelAWholeReadOfTheDocumentGives)
	{
		const FGuid Inserted = FGuid::NewGuid();
		const FGuid Wall = FGuid::NewGuid();
		const FGuid WallNodes[] = {FGuid::NewGuid(), FGuid::NewGuid()};
		const FGuid NewLevel = FGuid::NewGuid();
		struct FCase
		{
			const char* Name;
			std::function<void()> Edit;
			// Tells when the change has arrived. It must be false before the edit, or the wait
			// would end before the change was read.
			std::function<bool()> ModelHolds;
		};
		// The cases run in this order on one document and build on each other. The bay's second
		// node moves to (800, 0), a third node goes in at index 1, then the first is removed,
		// which leaves two. The wall has to be added before its node can move from (0, 300) to
		// (-50, 300). The bay goes last because earlier cases edit it.
		const FCase Cases[] = {
			{"a node moved",
				[&] { EditBuilding([&](wefta::WriteTransaction& Txn, const wefta::MapRef& B) { MapIn(Txn, ArrayAt(BayIn(B), "nodes"), 1).insert(Txn, "coords", Coords(800, 0)); }); },
				[&] { return Polyline(BayId) != nullptr && Polyline(BayId)->GetNodes()[1]->GetNodeCoords() == FVector2D(800, 0); }},
			{"a node inserted",
				[&] { EditBuilding([&](wefta::WriteTransaction& Txn, const wefta::MapRef& B) { (void)ArrayAt(BayIn(B), "nodes").insert(Txn, 1, NodeMap(Inserted, 400, 50)); }); },
				[&] { return Polyline(BayId) != nullptr && Polyline(BayId)->NumNodes() == 3; }},
			{"a node deleted", [&] { EditBuilding([&](wefta::WriteTransaction& Txn, const wefta::MapRef& B) { (void)ArrayAt(BayIn(B), "nodes").remove_range(Txn, 0, 1); }); },
				[&] { return Polyline(BayId) != nullptr && Polyline(BayId)->NumNodes() == 2; }},
			{"the key plan renamed",
				[&] { EditBuilding([&](wefta::WriteTransaction& Txn, const wefta::MapRef& B) { KeyPlanIn(B, KeyPlanId).insert_any(Txn, "name", Any::string("Typical")); }); },
				[&] { return TheBuilding()->GetKeyPlans().front()->Name == "Typical"; }},
			{"a polyline added",
				[&]
				{
					EditBuilding(
						[&](wefta::WriteTransaction& Txn, const wefta::MapRef& B)
						{
							// The wall goes in as one nested map with its nodes already inside, so
							// the incoming phase meets a complete new record and not one that
							// fills up over several changes.
							MapAt(KeyPlanIn(B, KeyPlanId), "canvasItems")
								.insert_new_map(Txn, Wall.ToString(),
									{{SharedString("_id"), Text(Wall.ToString())}, {SharedString("_type"), Text("polyline")},
										{SharedString("nodes"), InsertableValue::array({NodeMap(WallNodes[0], 0, 300), NodeMap(WallNodes[1], 600, 300)})},
										{SharedString("isClosed"), InsertableValue(Any::boolean(false))}, {SharedString("priority"), InsertableValue(Any::number(40))},
										{SharedString("role"), Text("facade")}});
						});
				},
				[&] { return Polyline(Wall) != nullptr; }},
			{"a wall node moved",
				[&]
				{
					EditBuilding([&](wefta::WriteTransaction& Txn, const wefta::MapRef& B)
						{ MapIn(Txn, ArrayAt(MapAt(MapAt(KeyPlanIn(B, KeyPlanId), "canvasItems"), Wall.ToString()), "nodes"), 0).insert(Txn, "coords", Coords(-50, 300)); });
				},
				[&] { return Polyline(Wall) != nullptr && Polyline(Wall)->GetNodes()[0]->GetNodeCoords() == FVector2D(-50, 300); }},
			{"a level renamed",
				[&] { EditBuilding([&](wefta::WriteTransaction& Txn, const wefta::MapRef& B) { MapIn(Txn, ArrayAt(B, "levels"), 0).insert_any(Txn, "name", Any::string("Lobby")); }); },
				[&] { return TheBuilding()->GetLevels().front()->LevelName == "Lobby"; }},
			{"a level added",
				[&]
				{
					// The new level refers to the key plan that is already there, so it adds a
					// level without adding a plan. The check for three levels counts on the
					// building having started with two.
					EditBuilding(
						[&](wefta::WriteTransaction& Txn, const wefta::MapRef& B)
						{
							(void)ArrayAt(B, "levels").push_back(Txn,
								InsertableValue::map({{SharedString("_id"), Text(NewLevel.ToString())}, {SharedString("_type"), Text("level")},
									{SharedString("name"), Text("Roof")},
									{SharedString("keyPlan"),
										InsertableValue::map({{SharedString("_weakTarget"), Text(KeyPlanId.ToString())}, {SharedString("_weakType"), Text("keyPlan")}})}}));
						});
				},
				[&] { return TheBuilding()->GetLevels().size() == 3; }},
			{"the building described",
				[&] { EditBuilding([&](wefta::WriteTransaction& Txn, const wefta::MapRef& B) { B.insert_any(Txn, "description", Any::string("Offices")); }); },
				[&] { return TheBuilding()->BuildingDescription == "Offices"; }},
			{"the design option renamed",
				[&]
				{
					// This edit starts from the root because design options lie outside the
					// building, so it covers a change to the project's own fields.
					Page->edit("project-1", [](wefta::WriteTransaction& Txn, const wefta::MapRef& Root) { MapIn(Txn, ArrayAt(Root, "designOptions"), 0).insert_any(Txn, "name", Any::string("Scheme B")); });
				},
				[&] { return World->Project()->DesignOptions.front()->OptionName == "Scheme B"; }},
			{"the bay deleted",
				[&] { EditBuilding([&](wefta::WriteTransaction& Txn, const wefta::MapRef& B) { (void)MapAt(KeyPlanIn(B, KeyPlanId), "canvasItems").remove(Txn, BayId.ToString()); }); },
				[&] { return Polyline(BayId) == nullptr || Polyline(BayId)->IsBeingDeleted(); }},
		};
		FSharedStateDocument* Document = FSharedStateDocument::Get();
		ASSERT_NE(Document, nullptr);
		for (const FCase& Case : Cases)
		{
			Case.Edit();
			// A fatal check, because later cases depend on the state this one leaves; going on
			// after a miss would report failures that have nothing to do with their own edit.
			ASSERT_TRUE(TickUntil(Case.ModelHolds)) << Case.Name;
			// The awaited value can arrive before the rest of the exchange is done, so the
			// comparison waits for quiet. The macro is needed because a fatal failure inside
			// Settle returns from Settle alone and would not stop this test.
			ASSERT_NO_FATAL_FAILURE(Settle()) << Case.Name;
			// Reads the document from the start without regard to what the model holds, which is
			// what makes it a fair measure for the partial reads.
			const std::shared_ptr<FBFSchemaObject> Whole = Document->ReadProjectSnapshot();
			const auto Read = std::dynamic_pointer_cast<BFSchema::project>(Whole);
			ASSERT_NE(Read, nullptr) << Case.Name;
			EXPECT_EQ(FormOf(*World->Project()).Text(), FormOf(*Read).Text()) << Case.Name;
		}
	}

	// Each case makes one record unfit and expects the building to end as it began, in the model
	// and on the page. That is why the cases can share the ids gathered here and run one after
	// another.
	TEST_F(PageIncoming, AnUnfitRecordIsRefusedWithOneLineWhileTheRestIsApplied)
	{
		const FGuid Floor = FGuid::NewGuid();
		// The ids are turned to text before any edit, since the expected lines name the record
		// that was refused and some edits remove the very field or type that identifies it.
		const std::string Bay = BayId.ToString();
		const std::string LevelZero = TheBuilding()->GetLevels().front()->GetObjectId().ToString();
		const std::string NodeOne = Polyline(BayId)->GetNodes()[1]->GetObjectId().ToString();
		const std::string Plan = KeyPlanId.ToString();
		const std::string Id = BuildingId.ToString();
		struct FCase
		{
			const char* Name;
			std::function<void(wefta::WriteTransaction&, const wefta::MapRef&)> Edit;
			std::string Line;
		};
		const double NaN = std::numeric_limits<double>::quiet_NaN();
		// The expected line names the nearest record at fault: the node for bad coords, the
		// polyline when its nodes are gone, the level or building when its own field is missing.
		// 1e300 is a finite double but far above the largest float, about 3.4e38, so it is told
		// like NaN. In the plain array 700 and 0 are fit numbers; it is the way they are stored
		// that is refused.
		const FCase Cases[] = {
			{"a node at NaN", [&](wefta::WriteTransaction& Txn, const wefta::MapRef& B) { MapIn(Txn, ArrayAt(BayIn(B), "nodes"), 1).insert(Txn, "coords", Coords(NaN, 0)); },
				"BrackenfoldCrdt: refused from the page: node " + NodeOne + ": coords: number out of range"},
			{"a node beyond single precision",
				[&](wefta::WriteTransaction& Txn, const wefta::MapRef& B) { MapIn(Txn, ArrayAt(BayIn(B), "nodes"), 1).insert(Txn, "coords", Coords(1e300, 600)); },
				"BrackenfoldCrdt: refused from the page: node " + NodeOne + ": coords: number out of range"},
			{"coords as a plain array",
				[&](wefta::WriteTransaction& Txn, const wefta::MapRef& B)
				{ MapIn(Txn, ArrayAt(BayIn(B), "nodes"), 1).insert_any(Txn, "coords", Any::array({Any::number(700), Any::number(0)})); },
				"BrackenfoldCrdt: refused from the page: node " + NodeOne + ": coords: wrong kind"},
			{"a wall without nodes", [&](wefta::WriteTransaction& Txn, const wefta::MapRef& B) { (void)BayIn(B).remove(Txn, "nodes"); },
				"BrackenfoldCrdt: refused from the page: polyline " + Bay + ": nodes: missing field"},
			{"a level without its key plan", [&](wefta::WriteTransaction& Txn, const wefta::MapRef& B) { (void)MapIn(Txn, ArrayAt(B, "levels"), 0).remove(Txn, "keyPlan"); },
				"BrackenfoldCrdt: refused from the page: level " + LevelZero + ": keyPlan: missing field"},
			{"a level of a type no schema names",
				[&](wefta::WriteTransaction& Txn, const wefta::MapRef& B)
				{ (void)ArrayAt(B, "levels").push_back(Txn, InsertableValue::map({{SharedString("_id"), Text(Floor.ToString())}, {SharedString("_type"), Text("floor")}})); },
				"BrackenfoldCrdt: refused from the page: floor " + Floor.ToString() + ": _type: unknown type (floor)"},
			{"a building without levels", [&](wefta::WriteTransaction& Txn, const wefta::MapRef& B) { (void)B.remove(Txn, "levels"); },
				"BrackenfoldCrdt: refused from the page: building " + Id + ": levels: missing field"},
			{"a key plan without its type", [&](wefta::WriteTransaction& Txn, const wefta::MapRef& B) { (void)KeyPlanIn(B, KeyPlanId).remove(Txn, "_type"); },
				"BrackenfoldCrdt: refused from the page: record without a type " + Plan + ": _type: missing type"},
		};
		// Gives each case a name not used before, "Scheme 1", "Scheme 2" and so on, so the wait
		// below cannot be satisfied by the rename of an earlier case.
		int32 Renamed = 0;
		for (const FCase& Case : Cases)
		{
			// Taken before the edit, as text and as a copy, so that the whole building can be
			// compared afterwards and not just the field that was spoiled.
			const std::string ModelBefore = BFJsonUtils::ToJsonString(*TheBuilding());
			const Any DocumentBefore = PageBuildingCopy();
			const std::string OptionName = "Scheme " + std::to_string(++Renamed);
			testing::internal::CaptureStderr();
			// The bad value and, in the same change, a design option renamed.
			Page->edit("project-1",
				[&](wefta::WriteTransaction& Txn, const wefta::MapRef& Root)
				{
					// Both writes share one transaction. Sent separately, the rename could be
					// applied simply because it came in a change of its own, and the test would
					// not show that the rest of a partly refused change survives.
					Case.Edit(Txn, MapAt(MapAt(Root, "buildingDesigns"), Id));
					MapIn(Txn, ArrayAt(Root, "designOptions"), 0).insert_any(Txn, "name", Any::string(OptionName));
				});
			// The result is kept in a flag and checked later, so that the test always reaches the
			// call that ends the stderr capture; an early return would leave the capture open.
			const bool bApplied = TickUntil([&] { return World->Project()->DesignOptions.front()->OptionName == OptionName; });
			Settle();
			// The write-back reaches the page.
			const bool bWrittenBack = wait_until([&] { return wefta::any::eq(PageBuildingCopy(), DocumentBefore); });
			// Read after the write-back has been waited for, so a refusal told a second time
			// during the write-back would be counted too.
			const std::string Err = testing::internal::GetCapturedStderr();
			std::istringstream Captured(Err);
			std::vector<std::string> Told;
			for (std::string Line; std::getline(Captured, Line);)
			{
				if (Line.find("from the page") != std::string::npos)
				{
					Told.push_back(Line);
				}
			}
			EXPECT_EQ(Err.find("Assertion"), std::string::npos) << Case.Name << ": " << Err;
			EXPECT_TRUE(bApplied) << Case.Name << ": the rest of the change is applied";
			// Compares the full list, so a missing line, a repeated line and a line about another
			// record all fail.
			EXPECT_EQ(Told, std::vector<std::string>{Case.Line}) << Case.Name;
			EXPECT_EQ(BFJsonUtils::ToJsonString(*TheBuilding()), ModelBefore) << Case.Name << ": the model keeps the refused record";
			EXPECT_TRUE(bWrittenBack) << Case.Name << ": the document has the native state back";
		}
	}
	// Puts new records at project level in the same change as the unfit one. Writing the native
	// state back must remove or mend the unfit record without taking the page's additions for
	// something the application does not know.
	TEST_F(PageIncoming, AnUnfitRecordBesideProjectLevelAdditionsIsRefusedAloneWhileTheAdditionsStay)
	{
		const FGuid Options[] = {FGuid::NewGuid(), FGuid::NewGuid()};
		const FGuid Added = FGuid::NewGuid();
		const FGuid AddedPlan = FGuid::NewGuid();
		const FGuid GoodLine = FGuid::NewGuid();
		const FGuid BadLine = FGuid::NewGuid();
		const FGuid BadNode = FGuid::NewGuid();
		const FGuid Levelless = FGuid::NewGuid();
		const FGuid Second = FGuid::NewGuid();
		const FGuid SitePlacement = FGuid::NewGuid();
		const FGuid SiteId = World->Project()->SitesData.front()->GetObjectId();
		const std::string NodeOne = Polyline(BayId)->GetNodes()[1]->GetObjectId().ToString();
		const double NaN = std::numeric_limits<double>::quiet_NaN();
		// Path segments are map keys or, inside an array, an index written as text, such as "0"
		// for the first design option.
		const auto PageHas = [](const Any& Root, std::initializer_list<std::string> Path) { return Find(Root, Path) != nullptr; };
		// The conditions below all look up through this one pointer, so they rely on the project
		// object staying the same throughout the test; objects inside it are found anew by id each
		// time.
		UBFProjectData* const Project = World->Project();
		struct FCase
		{
			const char* Name;
			std::function<void(wefta::WriteTransaction&, const wefta::MapRef&)> Edit;
			std::string Line;
			// What must be applied, and what the document must hold once the refusal is written back.
			std::function<bool()> ModelHolds;
			std::function<bool(const Any&)> DocumentHolds;
		};
		// What is left out depends on whether the model had the record. In the new building the
		// NaN node takes its whole line with it, so BadLine must be absent while GoodLine stays.
		// In the last case the bay already exists, so it keeps its native node at (600, 0) and the
		// page gets that value back.
		const FCase Cases[] = {
			{"a line at NaN in a new building, beside a new design option",
				[&](wefta::WriteTransaction& Txn, const wefta::MapRef& Root)
				{
					// LineEntry and BuildingEntry return a key with a value; insert takes the key
					// separately, hence .second.
					MapAt(Root, "buildingDesigns")
						.insert(Txn, Added.ToString(),
							BuildingEntry(Added, AddedPlan, {LineEntry(GoodLine, FGuid::NewGuid(), 0, 900, 61), LineEntry(BadLine, BadNode, NaN, 1200, 62)}).second);
					(void)ArrayAt(Root, "designOptions").push_back(Txn, OptionMap(Options[0], "Scheme B"));
				},
				"BrackenfoldCrdt: refused from the page: node " + BadNode.ToString() + ": coords: number out of range",
				[&]
				{
					// The absence of BadLine would be true before the edit as well, so the
					// additions are what the wait really waits for. The same holds for the
					// negative parts of the other cases.
					return Project->FindObjectByGuid<UBFTopLevelDesignOptionData>(Options[0]) != nullptr
						&& Project->FindObjectByGuid<UBFBuildingData>(Added) != nullptr && Polyline(GoodLine) != nullptr && Polyline(BadLine) == nullptr;
				},
				[&](const Any& Root)
				{
					const std::string Items[] = {"buildingDesigns", Added.ToString(), "keyPlans", AddedPlan.ToString(), "canvasItems"};
					return PageHoldsDesignOption(Options[0]) && PageHas(Root, {Items[0], Items[1], Items[2], Items[3], Items[4], GoodLine.ToString()})
						&& !PageHas(Root, {Items[0], Items[1], Items[2], Items[3], Items[4], BadLine.ToString()});
				}},
			{"a building without levels, beside a new building and a new site placement",
				[&](wefta::WriteTransaction& Txn, const wefta::MapRef& Root)
				{
					const wefta::MapRef Buildings = MapAt(Root, "buildingDesigns");
					// The building has a key plan and an _id like any other, so the missing levels
					// are the one thing that can cause its refusal.
					Buildings.insert(Txn, Levelless.ToString(), BuildingEntry(Levelless, FGuid::NewGuid(), {}, /*bWithLevels=*/false).second);
					Buildings.insert(Txn, Second.ToString(), BuildingEntry(Second, FGuid::NewGuid(), {LineEntry(FGuid::NewGuid(), FGuid::NewGuid(), 0, 300, 63)}).second);
					// The placement refers weakly to a site the project already has, so it is a
					// fit record that lands inside an existing option's canvas instead of directly
					// under the root.
					MapAt(MapAt(MapIn(Txn, ArrayAt(Root, "designOptions"), 0), "canvas"), "canvasItems")
						.insert(Txn, SitePlacement.ToString(), Record(SitePlacement, "sitePlacement", {{SharedString("site"), Weak("site", SiteId)}}));
				},
				"BrackenfoldCrdt: refused from the page: building " + Levelless.ToString() + ": levels: missing field",
				[&]
				{
					// Looked up without a type, so an object of any class carrying this id would
					// count as a trace of the refused building.
					return Project->FindObjectByGuid<UBFBuildingData>(Second) != nullptr && Project->FindObjectByGuid(Levelless) == nullptr
						&& Project->FindObjectByGuid<UBFSitePlacementData>(SitePlacement) != nullptr;
				},
				[&](const Any& Root)
				{
					return PageHas(Root, {"buildingDesigns", Second.ToString()}) && !PageHas(Root, {"buildingDesigns", Levelless.ToString()})
						&& PageHas(Root, {"designOptions", "0", "canvas", "canvasItems", SitePlacement.ToString()});
				}},
			{"the bay's node at NaN, beside a new design option",
				[&](wefta::WriteTransaction& Txn, const wefta::MapRef& Root)
				{
					MapIn(Txn, ArrayAt(BayIn(MapAt(MapAt(Root, "buildingDesigns"), BuildingId.ToString())), "nodes"), 1).insert(Txn, "coords", Coords(NaN, 0));
					(void)ArrayAt(Root, "designOptions").push_back(Txn, OptionMap(Options[1], "Scheme C"));
				},
				"BrackenfoldCrdt: refused from the page: node " + NodeOne + ": coords: number out of range",
				[&]
				{
					return Project->FindObjectByGuid<UBFTopLevelDesignOptionData>(Options[1]) != nullptr
						&& Polyline(BayId)->GetNodes()[1]->GetNodeCoords() == FVector2D(600, 0);
				},
				[&](const Any& Root)
				{
					// The path leads to the x value of the bay's second node: index 1 in nodes,
					// then index 0 in coords.
					const Any* X = Find(Root, {"buildingDesigns", BuildingId.ToString(), "keyPlans", KeyPlanId.ToString(), "canvasItems", BayId.ToString(), "nodes", "1", "coords", "0"});
					// The pointer and the kind are checked before the number is read, since the
					// page may still hold something else while the write-back is on its way. NaN
					// equals nothing, so the test cannot pass on the spoiled value.
					return PageHoldsDesignOption(Options[1]) && X != nullptr && X->is(wefta::AnyKind::Number) && X->as_number() == 600.0;
				}},
		};
		for (const FCase& Case : Cases)
		{
			testing::internal::CaptureStderr();
			Page->edit("project-1", Case.Edit);
			const bool bApplied = TickUntil(Case.ModelHolds);
			Settle();
			// Asks for the page's copy afresh on each try, because the write-back arrives through
			// the relay some time after the model is right.
			const bool bWrittenBack = wait_until([&] { return Case.DocumentHolds(Page->caller_facing_json("project-1")); });
			const std::string Err = testing::internal::GetCapturedStderr();
			EXPECT_TRUE(bApplied) << Case.Name << ": the rest of the change is applied";
			EXPECT_EQ(ToldLines(Err), std::vector<std::string>{Case.Line}) << Case.Name;
			EXPECT_TRUE(bWrittenBack) << Case.Name << ": the refused record is gone from the document and the additions stay";
			// Neither the next native write nor the next page change brings it back or takes an addition away.
			World->Project()->UpdateSharedState();
			Settle();
			// Checked at once instead of waited for: after the extra native write has settled, the
			// state must still be right, and a wait could hide a record that came back for a
			// while.
			EXPECT_TRUE(Case.ModelHolds()) << Case.Name;
			EXPECT_TRUE(Case.DocumentHolds(Page->caller_facing_json("project-1"))) << Case.Name;
		}
	}

	// Here the application has no earlier state for the refused records, so they cannot be
	// restored and must simply be absent, both from the model and from the document written back.
	// The same unfit project arrives once from a page and once from a file.
	TEST_F(PageIncoming, TheFirstReadOfAnAdoptedDocumentTellsAndRefusesItsUnfitRecords)
	{
		const FGuid Good = FGuid::NewGuid();
		const FGuid Plan = FGuid::NewGuid();
		const FGuid GoodLine = FGuid::NewGuid();
		const FGuid BadLine = FGuid::NewGuid();
		const FGuid BadNode = FGuid::NewGuid();
		const FGuid Levelless = FGuid::NewGuid();
		// A project with a building whose one line lies at 1e300, and a building without levels.
		const auto WriteUnfitProject = [&](wefta::WriteTransaction& Txn, const wefta::MapRef& Root)
		{
			// The root map is itself the project record, so its type and id are written straight
			// onto it and not through Record, which would make a nested map.
			Root.insert_any(Txn, "_type", Any::string("project"));
			Root.insert_any(Txn, "_id", Any::string(FGuid::NewGuid().ToString()));
			Root.insert_new_map(Txn, "library",
					{{SharedString("_id"), Any::string(FGuid::NewGuid().ToString())}, {SharedString("_type"), Any::string("library")}})
				.insert_new_map(Txn, "spaceTypes");
			Root.insert_new_map(Txn, "site", {{SharedString("_id"), Any::string(FGuid::NewGuid().ToString())}, {SharedString("_type"), Any::string("site")}});
			Root.insert(Txn, "designOptions", InsertableValue::array({OptionMap(FGuid::NewGuid(), "Scheme A")}));
			// Two faults are planted at different depths: a node inside one of Good's two lines,
			// and a whole building. Good and GoodLine must survive beside them.
			Root.insert(Txn, "buildingDesigns",
				InsertableValue::map({BuildingEntry(Good, Plan, {LineEntry(GoodLine, FGuid::NewGuid(), 0, 0, 71), LineEntry(BadLine, BadNode, 1e300, 300, 72)}),
					BuildingEntry(Levelless, FGuid::NewGuid(), {}, /*bWithLevels=*/false)}));
		};
		struct FCase
		{
			const char* Name;
			const char* DocumentId;
			// The words the refusal must use for where the record came from; apart from this, both
			// cases expect the same two lines.
			const char* From;
			bool bFromFile;
		};
		const FCase Cases[] = {
			{"a page's document adopted at join", "project-2", "from the page", false},
			{"a project opened from a file", "project-3", "from the file", true},
		};
		for (const FCase& Case : Cases)
		{
			// The application as it starts.
			World.reset();
			// The old world is gone before the new one is made, so the two never run side by side.
			// Objects from SetUp belonged to the old world, and from here on the tests use just
			// the new ids.
			World = std::make_unique<BFPageWorld::FWorld>();
			// Begins after the new world is built, so output from its start is not part of the
			// captured text.
			testing::internal::CaptureStderr();
			if (Case.bFromFile)
			{
				wefta::Doc Draft;
				const wefta::MapRef Root(wefta::doc::get_or_create_root_map(Draft, "root"));
				{
					// The inner scope ends the write transaction, so the content is committed
					// before the read transaction below encodes it.
					wefta::WriteTransaction Txn = wefta::doc::begin_write(Draft);
					WriteUnfitProject(Txn, Root);
				}
				std::vector<uint8> Bytes;
				{
					wefta::ReadTransaction Txn = wefta::doc::begin_read(Draft);
					// An empty state vector stands for a reader that has nothing yet, so the
					// update carries the entire draft and not a difference.
					Bytes = wefta::store::encode_state_as_update_v1(Txn.store(), wefta::StateVector());
				}
				ASSERT_TRUE(BFProjectFile::WriteAll(File.string(), Bytes)) << Case.Name;
				std::string FileBase64;
				// Added before the load is asked for, because the request carrying the file's
				// bytes is raised in the course of loading and is caught here in place of the
				// page.
				World->Owner()->OnProjectLoadFromFileRequestedCrdt.AddLambda(
					[&](std::shared_ptr<FJsonObject> Request) { FileBase64 = Request->GetStringField("fileBase64"); });
				ASSERT_TRUE(World->Owner()->LoadProjectDataFromFile(File.string())) << Case.Name;
				const std::optional<std::vector<uint8>> Sent = FBase64::Decode(FileBase64);
				ASSERT_TRUE(Sent.has_value()) << Case.Name;
				// Passes on the bytes the application sent, not the ones encoded above, so the
				// path through the file and base64 is covered as well.
				ASSERT_NO_FATAL_FAILURE(AdoptOn(Case.DocumentId, &*Sent)) << Case.Name;
			}
			else
			{
				// Set to zero before the handler is added, so the wait below reacts to this
				// world's announcement and not to a count left from earlier.
				Announced = 0;
				World->Owner()->OnNewOrLoadedProject.AddLambda([this] { ++Announced; });
				Page->serve(Case.DocumentId);
				// The content is written before the document is announced, so the application
				// finds the unfit records in its first read and not in a later change.
				Page->edit(Case.DocumentId, WriteUnfitProject);
				Page->announce(Any::string(Case.DocumentId));
				ASSERT_TRUE(TickUntil([&] { return Announced > 0; })) << Case.Name;
			}
			Settle();
			const std::string Err = testing::internal::GetCapturedStderr();
			const std::string From = std::string("BrackenfoldCrdt: refused ") + Case.From + ": ";
			// The building comes before the node because ToldLines sorts, whatever order the
			// records were read in. The list is exact, so neither record may be told twice.
			EXPECT_EQ(ToldLines(Err),
				(std::vector<std::string>{From + "building " + Levelless.ToString() + ": levels: missing field",
					From + "node " + BadNode.ToString() + ": coords: number out of range"}))
				<< Case.Name;
			EXPECT_EQ(Err.find("Assertion"), std::string::npos) << Case.Name << ": " << Err;
			// Fetched after adoption, since the world was replaced at the top of the loop.
			UBFProjectData* Project = World->Project();
			EXPECT_NE(Project->FindObjectByGuid<UBFBuildingData>(Good), nullptr) << Case.Name;
			EXPECT_NE(Polyline(GoodLine), nullptr) << Case.Name;
			// The line is refused as a whole, though its second node at (600, 300) is fit.
			EXPECT_EQ(Project->FindObjectByGuid(BadLine), nullptr) << Case.Name;
			EXPECT_EQ(Project->FindObjectByGuid(Levelless), nullptr) << Case.Name;
			// The document gets the project as it was built.
			EXPECT_TRUE(wait_until(
				[&]
				{
					const Any Root = Page->caller_facing_json(Case.DocumentId);
					const Any* Items = Find(Root, {"buildingDesigns", Good.ToString(), "keyPlans", Plan.ToString(), "canvasItems"});
					// A null Items means the page does not show the key plan at this moment, so
					// the wait goes on. Asking for GoodLine as well keeps an emptied document from
					// passing as one that merely lost its unfit records.
					return Items != nullptr && Items->find(GoodLine.ToString()) != nullptr && Items->find(BadLine.ToString()) == nullptr
						&& Find(Root, {"buildingDesigns", Levelless.ToString()}) == nullptr;
				}))
				<< Case.Name;
		}
	}
}
