// What the page writes into records the data owner mirrors, kept through the application's own
// writes: the fields the native model does not hold come back byte for byte, also where the page
// edits them below a record the application has written, ids keep their value over writes and a
// reopen, the annotation lines of a design option and a placement follow the page, a line the
// application has not written yet stays through a page edit of its owner, and a building the page
// deletes right after a save stays deleted.
#include "tests/Source/Brackenfold/ModelEndToEnd/PageWorld.h"

#include "Source/Brackenfold/Data/BFKeptRecords.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFGuidePolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFSpatialPolylineRole.h"
#include "CrdtLib/wefta/types/ArrayRef.h"

#include <functional>
#include <map>
#include <set>
#include <string>

namespace
{
	using BFPageWorld::ArrayAt;
	using BFPageWorld::Encoded;
	using BFPageWorld::Find;
	using BFPageWorld::MapAt;
	using BFPageWorld::MapIn;
	using BFPageWorld::Number;
	using BFPageWorld::Text;
	using wefta::Any;
	using wefta::InsertableValue;
	using wefta::SharedString;
	using FEntries = std::vector<std::pair<SharedString, InsertableValue>>;

	InsertableValue Flag(bool bValue) { return InsertableValue(Any::boolean(bValue)); }
	// Builds an array of numbers in the order given; points, headings, translations and rotations
	// below all take this form, so {X, Y} becomes a two-element array.
	InsertableValue Numbers(std::initializer_list<double> Values)
	{
		std::vector<InsertableValue> Elements;
		for (const double Value : Values)
		{
			Elements.push_back(Number(Value));
		}
		return InsertableValue::array(std::move(Elements));
	}

	// A record of the page: its id, its type and its fields.
	InsertableValue Record(const FGuid& Id, const std::string& Type, FEntries Fields)
	{
		// The id and type go in front of the caller's entries, so callers pass their own fields
		// alone and must not repeat these two keys.
		Fields.insert(Fields.begin(), {{SharedString("_id"), Text(Id.ToString())}, {SharedString("_type"), Text(Type)}});
		return InsertableValue::map(std::move(Fields));
	}

	// A reference by id and type instead of a nested record. The targets used below are fresh ids
	// with no record behind them in these tests, so a reference has to come through the writes
	// without being resolved.
	InsertableValue Weak(const std::string& Type, const FGuid& Target)
	{
		return InsertableValue::map({{SharedString("_weakTarget"), Text(Target.ToString())}, {SharedString("_weakType"), Text(Type)}});
	}

	// Draws a new id on every call, so two calls with the same coordinates give different records.
	// Expected values are therefore read back from the page's copy and never rebuilt with these
	// helpers.
	InsertableValue Node(double X, double Y) { return Record(FGuid::NewGuid(), "node", {{SharedString("coords"), Numbers({X, Y})}}); }

	// A copy of a library assembly for a wall of the page, with what the native model does not hold:
	// the assembly's name, category, labels, provider, images and stamp, the precursors' names and
	// dimensionality.
	InsertableValue PageAssembly(const FGuid& OwnerId, const FGuid& AssemblyId, const std::string& Name)
	{
		// The single precursor names the wall as its owner and sits at index 0 of the products
		// array, which is where the dimensionality edit further down looks for it.
		const InsertableValue Precursor = Record(FGuid::NewGuid(), "productPrecursor",
			{{SharedString("name"), Text("Wall layer")}, {SharedString("product"), Weak("product", FGuid::NewGuid())},
				{SharedString("defaultVariant"), Weak("productVariant", FGuid::NewGuid())},
				{SharedString("ownerId"), Text(OwnerId.ToString())}, {SharedString("precursorIndex"), Number(0)},
				{SharedString("role"), Text("structuralWall")}, {SharedString("dimensionality"), Text("two")},
				{SharedString("properties"), InsertableValue::map({})}});
		// Mixes fields the model reads, such as the perimeter points and the isGravityStructure
		// flag, with fields it has no place for. A comparison of the whole record thus covers both
		// kinds at once. The perimeter from (0, 0) to (12, 0) is checked on the model after a
		// reopen.
		return Record(AssemblyId, "productAssembly",
			{{SharedString("originalAssemblyId"), Text(FGuid::NewGuid().ToString())}, {SharedString("assemblyType"), Text("wall")},
				{SharedString("perimeterPoints"), InsertableValue::array({Numbers({0, 0}), Numbers({12, 0})})},
				{SharedString("products"), InsertableValue::array({Precursor})}, {SharedString("name"), Text(Name)},
				{SharedString("category"), Text("wall")}, {SharedString("applicationLabel"), Text("Interior")},
				{SharedString("materialLabel"), Text("Timber")}, {SharedString("provider"), Weak("provider", FGuid::NewGuid())},
				{SharedString("images"), InsertableValue::array({Text("wall.png")})},
				{SharedString("properties"),
					InsertableValue::map({{SharedString("isGravityStructure"),
											  Record(FGuid::NewGuid(), "properties::bool", {{SharedString("value"), Flag(true)}})},
						{SharedString("framingType"),
							Record(FGuid::NewGuid(), "properties::enum",
								{{SharedString("enumName"), Text("framingType")}, {SharedString("value"), Text("continuous")}})}})},
				{SharedString("updatedAt"), Number(1700000000)}});
	}

	// A wall drawn on the page with a copy of a library assembly, its line's overlay and a key of the
	// page's own.
	InsertableValue PageWall(const FGuid& Id, const FGuid& AssemblyId)
	{
		// The wall's own id is passed as the owner id, so the precursor inside the assembly points
		// back at the polyline that carries it.
		const InsertableValue Assembly = PageAssembly(Id, AssemblyId, "Gravity wall");
		// An open line from (0, 300) to (600, 300). The "labels" entry is the key of the page's
		// own, and the "bay" role is what the tests later expect to find as a
		// UBFStructuralBayPolylineRole on the model's line.
		return Record(Id, "polyline",
			{{SharedString("nodes"), InsertableValue::array({Node(0, 300), Node(600, 300)})}, {SharedString("isClosed"), Flag(false)},
				{SharedString("priority"), Number(40)}, {SharedString("role"), Text("bay")}, {SharedString("assembly"), Assembly},
				{SharedString("pointOrientationIndex"), Number(-1)}, {SharedString("pointHeading"), Numbers({0, 0})},
				{SharedString("overlay"), Record(FGuid::NewGuid(), "polylineOverlay",
											  {{SharedString("relativeLocation"), Numbers({0.5, 0, 0})}, {SharedString("horizontalAlignment"), Text("middle")},
												  {SharedString("verticalAlignment"), Text("bottom")}, {SharedString("height"), Number(20)}})},
				{SharedString("labels"), InsertableValue::array({Text("load-bearing")})}});
	}

	// A guide the page drew without an assembly, turned the way the page turns its points.
	InsertableValue PageGuide(const FGuid& Id, double Y)
	{
		// Orientation index 2 and heading (1, 0) differ from the wall's -1 and (0, 0), so the two
		// records together test both an unturned and a turned line. There is no assembly key at
		// all, and a native write must not add one.
		return Record(Id, "polyline",
			{{SharedString("nodes"), InsertableValue::array({Node(0, Y), Node(600, Y)})}, {SharedString("isClosed"), Flag(false)},
				{SharedString("priority"), Number(41)}, {SharedString("role"), Text("guide")}, {SharedString("pointOrientationIndex"), Number(2)},
				{SharedString("pointHeading"), Numbers({1, 0})}});
	}



	// A path of keys from Root, one step of Find at a time.
	const Any* FindPath(const Any& Root, const std::vector<std::string>& Path)
	{
		// The paths are vectors built at run time, so they are walked key by key. A missing key
		// makes At null and ends the loop, giving null for the whole path; an empty path gives
		// Root itself. The result points into Root, which must outlive it.
		const Any* At = &Root;
		for (std::size_t Step = 0; At != nullptr && Step < Path.size(); ++Step)
		{
			At = Find(*At, {Path[Step]});
		}
		return At;
	}

	// Every "_id" below Value but those of analysis results, which every analysis makes anew.
	void CollectIds(const Any& Value, std::set<std::string>& Out)
	{
		// The whole subtree under one of these keys is skipped, not just its own id. Left in, ids
		// made anew by an analysis between two writes would make the sets differ although no
		// lasting record changed its id.
		static const std::set<std::string> Results = {"productInstances", "spaces", "deckRegions", "errors", "errorMessages",
			"gravityTakedownMessages", "calculatedData"};
		if (Value.is(wefta::AnyKind::Array))
		{
			// Array positions are not recorded, so a reordered array gives the same set.
			for (const Any& Element : Value.as_array())
			{
				CollectIds(Element, Out);
			}
			return;
		}
		if (!Value.is(wefta::AnyKind::Map))
		{
			return;
		}
		for (const auto& [Key, Entry] : Value.as_map())
		{
			// A string under "_id" is taken as an id; other entries are searched further unless
			// their key names a result. References are stored under "_weakTarget", so their
			// targets do not count as ids here.
			if (Key.view() == "_id" && Entry.is(wefta::AnyKind::String))
			{
				Out.insert(std::string(Entry.as_string()));
			}
			else if (!Results.contains(std::string(Key.view())))
			{
				CollectIds(Entry, Out);
			}
		}
	}

	// Adds to the page and building fixture a lookup of a key plan's item in the page's copy, and
	// a full native write that waits until the page can have seen it. The tests compare the page's
	// copy before and after that write.
	class PageFields : public BFPageWorld::FPageBuildingTest
	{
	protected:
		// Returns a pointer into Root, or null when a step of the path is absent. Callers keep
		// Root in a variable while they use the pointer, or finish with it within the same
		// expression.
		const Any* PageItem(const Any& Root, const std::string& ProjectKeyPlanId, const FGuid& Id) const
		{
			return Find(Root, {"buildingDesigns", Building->GetObjectId().ToString(), "keyPlans", ProjectKeyPlanId, "canvasItems", Id.ToString()});
		}

		// The application writes the whole project into the document, as after any native edit.
		void WriteWholeProject()
		{
			World->Project()->UpdateSharedState();
			// Waits for the queue of outgoing changes to drain. A failed assertion here leaves
			// this function only; the calling test carries on to its own checks.
			ASSERT_TRUE(TickUntil([&] { return World->Owner()->GetOutgoingChanges().empty(); }));
			// An empty queue says that the changes have left, not that the page has them. Ten more
			// ticks with 5 ms between them, at least 50 ms in all, give both sides time to
			// exchange what is under way.
			for (int32 Index = 0; Index < 10; ++Index)
			{
				World->Tick();
				std::this_thread::sleep_for(std::chrono::milliseconds(5));
			}
		}

	};

	// Takes the encoded records right after the page's edit as the baseline, then compares them
	// after three native writes, after a native node move, and after a save, a reopen and another
	// write.
	TEST_F(PageFields, WhatTheModelDoesNotHoldSurvivesNativeWritesAndAReopenByteForByte)
	{
		const FGuid Wall = FGuid::NewGuid();
		const FGuid Guide = FGuid::NewGuid();
		const FGuid AssemblyId = FGuid::NewGuid();
		const std::string BuildingId = Building->GetObjectId().ToString();
		const std::string KeyPlanId = KeyPlan->GetObjectId().ToString();
		// The building's name and both lines go in as one edit, so the model meets them together.
		Page->edit("project-1", [&](wefta::WriteTransaction& Txn, const wefta::MapRef& Root) {
			const wefta::MapRef Design = MapAt(MapAt(Root, "buildingDesigns"), BuildingId);
			Design.insert_any(Txn, "name", Any::string("North wing"));
			const wefta::MapRef Items = MapAt(MapAt(MapAt(Design, "keyPlans"), KeyPlanId), "canvasItems");
			Items.insert(Txn, Wall.ToString(), PageWall(Wall, AssemblyId));
			Items.insert(Txn, Guide.ToString(), PageGuide(Guide, 900));
		});
		UBFPolyLineData* WallLine = nullptr;
		// The wall's pointer is set inside the condition, and waiting for both lines makes sure
		// the first native write already has each of them in the model.
		ASSERT_TRUE(TickUntil([&] {
			WallLine = World->Project()->FindObjectByGuid<UBFPolyLineData>(Wall);
			return WallLine != nullptr && World->Project()->FindObjectByGuid<UBFPolyLineData>(Guide) != nullptr;
		}));

		// The records as the page wrote them.
		const auto Records = [&](const Any& Root, const std::string& PlanId) {
			// Order matters to the reader of the result: entry 0 is the wall, entry 1 the guide
			// and entry 2 the building's name. A missing record is encoded as "<absent>" instead
			// of failing here.
			return std::vector<std::string>{Encoded(PageItem(Root, PlanId, Wall)), Encoded(PageItem(Root, PlanId, Guide)),
				Encoded(Find(Root, {"buildingDesigns", BuildingId, "name"}))};
		};
		const Any AsWritten = Page->caller_facing_json("project-1");
		const std::vector<std::string> Written = Records(AsWritten, KeyPlanId);
		// Two missing records would compare equal, so the baseline must be shown to exist before
		// any comparison means something.
		ASSERT_NE(Written[0], "<absent>");
		// Repeated because a later write starts from what the earlier one left; a field that is
		// lost or added only the second time round would pass a single write.
		for (int32 Write = 1; Write <= 3; ++Write)
		{
			WriteWholeProject();
			EXPECT_EQ(Records(Page->caller_facing_json("project-1"), KeyPlanId), Written) << "native write " << Write;
		}

		// A native edit of what the model holds writes that, and only that.
		WallLine->GetNodes()[1]->SetNodeCoords(FVector2D(700, 300));
		// Node 1 goes from (600, 300) to (700, 300), so of the wall's record its first coordinate
		// is meant to change, from 600 to 700.
		WriteWholeProject();
		const Any Moved = Page->caller_facing_json("project-1");
		EXPECT_EQ(Find(*PageItem(Moved, KeyPlanId, Wall), {"nodes", "1", "coords", "0"})->as_number(), 700.0);
		// The wall's full encoding now differs through the moved node, so the untouched keys are
		// compared one by one with the page's original record.
		for (const char* Key : {"assembly", "overlay", "labels", "pointHeading"})
		{
			EXPECT_EQ(Encoded(Find(*PageItem(Moved, KeyPlanId, Wall), {Key})), Encoded(Find(*PageItem(AsWritten, KeyPlanId, Wall), {Key}))) << Key;
		}
		// The moved state becomes the new baseline, since the file saved next holds 700 and not
		// 600.
		const std::vector<std::string> Edited = Records(Moved, KeyPlanId);

		// Saved and opened in a fresh world: the model reads the page's outline of the assembly, and
		// writes the rest back as it was.
		std::string Saved;
		std::vector<uint8> Bytes;
		ASSERT_NO_FATAL_FAILURE(SaveAndOpenInAFreshWorld(File, Saved, Bytes));
		// The reopened content is shared under a second document id, so the page's copy of
		// "project-1" cannot be mistaken for the reopened one.
		AdoptOn("project-2", &Bytes);
		// WallLine belongs to the world from before the reopen, so the line is looked up again by
		// its id, which must have kept its value.
		UBFPolyLineData* Reopened = World->Project()->FindObjectByGuid<UBFPolyLineData>(Wall);
		ASSERT_NE(Reopened, nullptr);
		const auto* Bay = Cast<UBFStructuralBayPolylineRole>(Reopened->GetRoleComponent());
		ASSERT_NE(Bay, nullptr);
		EXPECT_EQ(Bay->GetAssembly().PerimeterPoints, (std::vector<FVector2D>{{0, 0}, {12, 0}}));
		// Without this write the page would merely see the file's content again; the point is that
		// a model freshly built from it writes the same records back.
		World->Project()->UpdateSharedState();
		ASSERT_TRUE(TickUntil([&] { return World->Owner()->GetOutgoingChanges().empty(); }));
		for (int32 Index = 0; Index < 10; ++Index)
		{
			World->Tick();
		}
		EXPECT_EQ(Records(Page->caller_facing_json("project-2"), KeyPlanId), Edited);
	}

	// Applies a list of page edits below records the application has already written. After each
	// edit it waits for the data owner to take it, writes three times and compares all records
	// edited so far, then does the same after a native move and a reopen.
	TEST_F(PageFields, EditsBelowAWrittenRecordSurviveNativeWritesAMoveASaveAndAReopenByteForByte)
	{
		const FGuid Wall = FGuid::NewGuid();
		const std::string WallId = Wall.ToString();
		const std::string BuildingId = Building->GetObjectId().ToString();
		const std::string KeyPlanId = KeyPlan->GetObjectId().ToString();
		UBFLevelData* Ground = Building->GetLevels().front();
		UBFBuildingPlacementData* Placement =
			World->Project()->DesignOptions.front()->Canvas->GetPlaceableDataOfType<UBFBuildingPlacementData>().front();
		// The ids are copied out now because the placement and the building are looked up by them
		// again in the world opened later.
		const FGuid PlacementGuid = Placement->GetObjectId();
		const std::string PlacementId = PlacementGuid.ToString();
		const FGuid BuildingGuid = Building->GetObjectId();
		UBFPolyLineData* NativeBay = nullptr;
		for (const TObjectPtr<UBFBaseDataObject>& Item : KeyPlan->KeyplanItems.GetAllItems())
		{
			// Picks a native line with two nodes; if several match, the last one stays. This runs
			// before the page inserts its wall, which has two nodes as well, so NativeBay cannot
			// be that wall.
			if (UBFPolyLineData* Line = Cast<UBFPolyLineData>(Item.Get()); Line != nullptr && Line->GetNodes().size() == 2)
			{
				NativeBay = Line;
			}
		}
		ASSERT_NE(NativeBay, nullptr);
		Page->edit("project-1", [&](wefta::WriteTransaction& Txn, const wefta::MapRef& Root) {
			MapAt(MapAt(MapAt(MapAt(MapAt(Root, "buildingDesigns"), BuildingId), "keyPlans"), KeyPlanId), "canvasItems")
				.insert(Txn, WallId, PageWall(Wall, FGuid::NewGuid()));
		});
		UBFPolyLineData* WallLine = nullptr;
		ASSERT_TRUE(TickUntil([&] { return (WallLine = World->Project()->FindObjectByGuid<UBFPolyLineData>(Wall)) != nullptr; }));
		// The application has written the wall before the page edits below it.
		WriteWholeProject();

		using FPath = std::vector<std::string>;
		// These paths set how much is compared. An edit deep in the assembly is checked on the
		// whole wall record, so damage to a neighbouring key shows too, while a level is compared
		// on its take-down messages alone.
		const FPath WallRecord = {"buildingDesigns", BuildingId, "keyPlans", KeyPlanId, "canvasItems", WallId};
		const FPath TakedownMessages = {"buildingDesigns", BuildingId, "levels", "0", "gravityTakedownMessages"};
		const FPath SolverSettings = {"buildingDesigns", BuildingId, "gravitySolverSettings"};
		const FPath PlacementRecord = {"designOptions", "0", "canvas", "canvasItems", PlacementId};
		using FMaps = std::function<wefta::MapRef(const wefta::Transaction&, const wefta::MapRef&)>;
		// The map helpers walk down from the root inside the transaction that uses them, so no
		// reference is kept from one edit to the next, even where an edit replaces a whole map.
		const FMaps BuildingMap = [&](const wefta::Transaction&, const wefta::MapRef& Root) {
			return MapAt(MapAt(Root, "buildingDesigns"), BuildingId);
		};
		const FMaps WallMap = [&](const wefta::Transaction& Txn, const wefta::MapRef& Root) {
			return MapAt(MapAt(MapAt(MapAt(BuildingMap(Txn, Root), "keyPlans"), KeyPlanId), "canvasItems"), WallId);
		};
		const FMaps Assembly = [&](const wefta::Transaction& Txn, const wefta::MapRef& Root) {
			return MapAt(WallMap(Txn, Root), "assembly");
		};
		const FMaps GroundMap = [&](const wefta::Transaction& Txn, const wefta::MapRef& Root) {
			return MapIn(Txn, ArrayAt(BuildingMap(Txn, Root), "levels"), 0);
		};
		// Looked up anew on each call, as the kept record may not exist yet when polling starts.
		// The first edit's condition allows for null; the later ones rely on the record that first
		// edit waited for.
		const auto KeptWall = [&] { return FBFKeptRecords::FindFor<BFSchema::polyline>(*WallLine); };
		const auto KeptGround = [&] { return FBFKeptRecords::FindFor<BFSchema::level>(*Ground); };
		// These two ids are fixed outside the edits so that the same value can be written by an
		// edit and, for the assembly, looked for afterwards in the model.
		const FGuid Message = FGuid::NewGuid();
		const FGuid OtherAssembly = FGuid::NewGuid();

		// One page edit, the condition that shows it has arrived, and the path of the record to
		// compare. The name appears in failure messages.
		struct FNestedEdit
		{
			const char* Name;
			std::function<void(wefta::WriteTransaction&, const wefta::MapRef&)> Edit;
			// Whether the data owner has taken the edit: its model, else its kept record.
			std::function<bool()> Taken;
			FPath Record;
		};
		// The order is part of the test. The message's field can be edited only once the message
		// is there, and the value inside the solver settings only once the settings are.
		const FNestedEdit Edits[] = {
			{"the assembly's name and category",
				[&](wefta::WriteTransaction& Txn, const wefta::MapRef& Root) {
					// Two fields change in one transaction, and the name alone is awaited. The
					// category is covered by the comparison of the whole wall record.
					Assembly(Txn, Root).insert_any(Txn, "name", Any::string("Shear wall"));
					Assembly(Txn, Root).insert_any(Txn, "category", Any::string("shear"));
				},
				[&] { return KeptWall() != nullptr && KeptWall()->Assembly->Name == "Shear wall"; }, WallRecord},
			{"a label of the assembly",
				[&](wefta::WriteTransaction& Txn, const wefta::MapRef& Root) {
					Assembly(Txn, Root).insert_any(Txn, "materialLabel", Any::string("Steel"));
				},
				[&] { return KeptWall()->Assembly->MaterialLabel == "Steel"; }, WallRecord},
			{"an image and the stamp of the assembly",
				[&](wefta::WriteTransaction& Txn, const wefta::MapRef& Root) {
					(void)ArrayAt(Assembly(Txn, Root), "images").push_back(Txn, Text("wall-section.png"));
					// The stamp goes from 1700000000 to 1700000600 in the same transaction that
					// appends the image, so seeing the new stamp stands for both.
					Assembly(Txn, Root).insert_any(Txn, "updatedAt", Any::number(1700000600));
				},
				[&] { return KeptWall()->Assembly->UpdatedAt == 1700000600; }, WallRecord},
			{"a precursor's dimensionality",
				[&](wefta::WriteTransaction& Txn, const wefta::MapRef& Root) {
					// Reaches through an array into a record, from "two" to "one", to cover an
					// edit whose path has an index in it.
					MapIn(Txn, ArrayAt(Assembly(Txn, Root), "products"), 0).insert_any(Txn, "dimensionality", Any::string("one"));
				},
				[&] { return KeptWall()->Assembly->Products.front()->Dimensionality == BFSchema::EDimensionality::One; }, WallRecord},
			{"a flag of the assembly the model holds",
				[&](wefta::WriteTransaction& Txn, const wefta::MapRef& Root) {
					// The model holds this flag itself, so the condition asks the line's role for
					// it and not the kept record.
					MapAt(MapAt(Assembly(Txn, Root), "properties"), "isGravityStructure").insert_any(Txn, "value", Any::boolean(false));
				},
				[&] { return !Cast<UBFStructuralBayPolylineRole>(WallLine->GetRoleComponent())->GetAssembly().bIsGravityStructure; },
				WallRecord},
			{"the line's overlay",
				[&](wefta::WriteTransaction& Txn, const wefta::MapRef& Root) {
					MapAt(WallMap(Txn, Root), "overlay").insert_any(Txn, "height", Any::number(30));
				},
				[&] { return KeptWall()->Overlay != nullptr && KeptWall()->Overlay->Height == 30.0f; }, WallRecord},
			{"another assembly in place of the wall's",
				[&](wefta::WriteTransaction& Txn, const wefta::MapRef& Root) {
					// Replaces the whole map instead of editing within it. The earlier edits go
					// with the old assembly: the material label, for one, is "Timber" again and no
					// longer "Steel", and a native write must not bring the old values back.
					WallMap(Txn, Root).insert(Txn, "assembly", PageAssembly(Wall, OtherAssembly, "Brace wall"));
				},
				[&] { return Cast<UBFStructuralBayPolylineRole>(WallLine->GetRoleComponent())->GetAssembly().InstanceId == OtherAssembly; },
				WallRecord},
			{"a take-down message of a level",
				[&](wefta::WriteTransaction& Txn, const wefta::MapRef& Root) {
					(void)ArrayAt(GroundMap(Txn, Root), "gravityTakedownMessages")
						.push_back(Txn,
							Record(Message, "gravitySolver::takedownMessage",
								{{SharedString("level"), Text("warning")}, {SharedString("code"), Text("baysOverlap")},
									{SharedString("productInstances"), InsertableValue::array({})}}));
				},
				[&] { return KeptGround() != nullptr && KeptGround()->GravityTakedownMessages.size() == 1; }, TakedownMessages},
			{"a field of that message",
				[&](wefta::WriteTransaction& Txn, const wefta::MapRef& Root) {
					// "level" here is the message's severity, going from "warning" to "error"; it
					// has nothing to do with the building level that holds the message.
					MapIn(Txn, ArrayAt(GroundMap(Txn, Root), "gravityTakedownMessages"), 0).insert_any(Txn, "level", Any::string("error"));
				},
				[&] { return KeptGround()->GravityTakedownMessages.front()->Level == BFSchema::ETakedownMessageLevel::Error; },
				TakedownMessages},
			{"the building's solver settings",
				[&](wefta::WriteTransaction& Txn, const wefta::MapRef& Root) {
					// Inserts the settings as one record with the distance nested inside as a
					// record of its own, value 45. The next edit then changes that value alone.
					BuildingMap(Txn, Root).insert(Txn, "gravitySolverSettings",
						Record(FGuid::NewGuid(), "gravitySolver::settings",
							{{SharedString("minimumDoubleBeamDistance"),
								Record(FGuid::NewGuid(), "properties::numeric",
									{{SharedString("unit"), InsertableValue::array({})}, {SharedString("value"), Number(45)}})}}));
				},
				[&] { return Building->MinimumDoubleBeamDistance == 45.0f; }, SolverSettings},
			{"a value inside them",
				[&](wefta::WriteTransaction& Txn, const wefta::MapRef& Root) {
					// Goes two maps down and changes 45 to 60, leaving the ids and the unit of
					// both surrounding records as they were.
					MapAt(MapAt(BuildingMap(Txn, Root), "gravitySolverSettings"), "minimumDoubleBeamDistance")
						.insert_any(Txn, "value", Any::number(60));
				},
				[&] { return Building->MinimumDoubleBeamDistance == 60.0f; }, SolverSettings},
			{"the placement's transform",
				[&](wefta::WriteTransaction& Txn, const wefta::MapRef& Root) {
					// Replaces the translation inside the existing transform, so the transform's
					// id, rotation and scale have to stay as the document has them.
					MapAt(MapAt(MapAt(MapAt(MapIn(Txn, ArrayAt(Root, "designOptions"), 0), "canvas"), "canvasItems"), PlacementId),
						"transform")
						.insert(Txn, "translation", Numbers({250, 0, 0}));
				},
				[&] { return Placement->Transform.GetTranslation().X == 250.0; }, PlacementRecord},
		};

		// Each record as the page last wrote it; every one is checked after every step.
		std::map<FPath, std::string> Expected;
		// Reads the page's copy once and compares every record collected so far, so a write that
		// follows one edit cannot quietly undo an earlier edit to another record.
		const auto ExpectAsThePageWrote = [&](const std::string& DocumentId, const std::string& Step) {
			const Any Root = Page->caller_facing_json(DocumentId);
			for (const auto& [Path, Encoding] : Expected)
			{
				EXPECT_EQ(Encoded(FindPath(Root, Path)), Encoding) << Path.back() << " after " << Step;
			}
		};
		for (const FNestedEdit& Edit : Edits)
		{
			// The twelve edits share four paths. An edit on a path already present overwrites its
			// expected encoding, so after the list is done Expected has four entries: the wall,
			// the messages, the solver settings and the placement.
			Page->edit("project-1", Edit.Edit);
			// Read before the world ticks again, so the expected encoding is what the page's edit
			// left and not what a native write made of it.
			const Any AsWritten = Page->caller_facing_json("project-1");
			Expected[Edit.Record] = Encoded(FindPath(AsWritten, Edit.Record));
			ASSERT_NE(Expected[Edit.Record], "<absent>") << Edit.Name;
			// The native write must start from a state that has the edit; writing earlier would
			// test a race between the two sides instead of what the write keeps.
			ASSERT_TRUE(TickUntil(Edit.Taken)) << Edit.Name;
			for (int32 Write = 1; Write <= 3; ++Write)
			{
				WriteWholeProject();
				ExpectAsThePageWrote("project-1", std::string(Edit.Name) + ", native write " + std::to_string(Write));
			}
		}

		// Moves a node of a line that is not among the expected records, so none of them may
		// change although a native edit goes out next to them.
		NativeBay->GetNodes()[1]->SetNodeCoords(FVector2D(650, 0));
		WriteWholeProject();
		ExpectAsThePageWrote("project-1", "a native node move");

		std::string Saved;
		std::vector<uint8> Bytes;
		ASSERT_NO_FATAL_FAILURE(SaveAndOpenInAFreshWorld(File, Saved, Bytes));
		AdoptOn("project-2", &Bytes);
		const auto* ReopenedPlacement = World->Project()->FindObjectByGuid<UBFBuildingPlacementData>(PlacementGuid);
		const auto* ReopenedBuilding = World->Project()->FindObjectByGuid<UBFBuildingData>(BuildingGuid);
		ASSERT_NE(ReopenedPlacement, nullptr);
		ASSERT_NE(ReopenedBuilding, nullptr);
		EXPECT_EQ(ReopenedPlacement->Transform.GetTranslation().X, 250.0);
		EXPECT_EQ(ReopenedBuilding->MinimumDoubleBeamDistance, 60.0f);
		// The expected encodings still come from "project-1", so passing here means that the save,
		// the reopen and a write by the new world together changed nothing in the four records.
		WriteWholeProject();
		ExpectAsThePageWrote("project-2", "a save, a reopen and a native write");
	}

	// Collects the ids in the page's copy after a first write, a second write and a reopen, and
	// requires the three sets to be equal. A record given a new id shows twice over, as one id
	// missing and one added.
	TEST_F(PageFields, IdsKeepTheirValueOverTwoWritesAndAReopen)
	{
		// The page gives the native building's placement a transform record of its own.
		UBFBuildingPlacementData* Placement =
			World->Project()->DesignOptions.front()->Canvas->GetPlaceableDataOfType<UBFBuildingPlacementData>().front();
		const FGuid TransformId = FGuid::NewGuid();
		Page->edit("project-1", [&](wefta::WriteTransaction& Txn, const wefta::MapRef& Root) {
			MapAt(MapAt(MapAt(MapIn(Txn, ArrayAt(Root, "designOptions"), 0), "canvas"), "canvasItems"), Placement->GetObjectId().ToString())
				.insert(Txn, "transform",
					Record(TransformId, "transform",
						{{SharedString("translation"), Numbers({100, 0, 0})}, {SharedString("rotation"), Numbers({0, 0, 0, 1})},
							{SharedString("scale"), Numbers({1, 1, 1})}}));
		});
		// The model must have read the page's transform before the first write; the new
		// translation of 100 shows that it has.
		ASSERT_TRUE(TickUntil([&] { return Placement->Transform.GetTranslation().X == 100.0; }));

		std::set<std::string> First;
		WriteWholeProject();
		CollectIds(Page->caller_facing_json("project-1"), First);
		// Sets that merely equal each other could agree on an id the application had put in place
		// of the page's, so the page's own transform id is looked for by value.
		EXPECT_TRUE(First.contains(TransformId.ToString()));
		// Kept in a variable because ErrorList points into it and is read again at the end of the
		// test.
		const Any Written = Page->caller_facing_json("project-1");
		const Any* ErrorList = Find(Written, {"appState", "errorList", "_id"});
		ASSERT_NE(ErrorList, nullptr);
		const std::string ErrorListId(ErrorList->as_string());

		std::set<std::string> Second;
		// Nothing is edited in between, so this second write has no reason to create or drop a
		// record.
		WriteWholeProject();
		CollectIds(Page->caller_facing_json("project-1"), Second);
		EXPECT_EQ(Second, First);

		std::string Saved;
		std::vector<uint8> Bytes;
		ASSERT_NO_FATAL_FAILURE(SaveAndOpenInAFreshWorld(File, Saved, Bytes));
		AdoptOn("project-2", &Bytes);
		WriteWholeProject();
		std::set<std::string> Reopened;
		CollectIds(Page->caller_facing_json("project-2"), Reopened);
		EXPECT_EQ(Reopened, First);
		EXPECT_EQ(Encoded(Find(Page->caller_facing_json("project-2"), {"appState", "errorList", "_id"})), Encoded(ErrorList));
		// The document could keep the id while the model carries another, so the model's own value
		// is compared as well.
		EXPECT_EQ(World->Project()->AppState->ErrorList.Id.ToString(), ErrorListId);
	}

	// Runs one line through its life on each of two owners: the page adds it, moves a node and
	// removes it. Native writes follow the move and the removal, to show that the application
	// neither reverts the one nor undoes the other.
	TEST_F(PageFields, AnnotationLinesOfADesignOptionAndAPlacementFollowThePage)
	{
		UBFTopLevelDesignOptionData* Option = World->Project()->DesignOptions.front();
		UBFBuildingPlacementData* Placement = Option->Canvas->GetPlaceableDataOfType<UBFBuildingPlacementData>().front();
		const std::string PlacementId = Placement->GetObjectId().ToString();
		struct FOwner
		{
			const char* Name;
			UBFFocusableDataObject* Object;
			// The owner's map in the page's copy.
			std::function<wefta::MapRef(const wefta::Transaction&, const wefta::MapRef&)> Map;
			// Gives null when the owner has no annotation map, which the caller treats as the line
			// being absent.
			std::function<const Any*(const Any&)> PageItems;
		};
		const FOwner Owners[] = {
			{"the design option", Option,
				[](const wefta::Transaction& Txn, const wefta::MapRef& Root) { return MapIn(Txn, ArrayAt(Root, "designOptions"), 0); },
				[](const Any& Root) { return Find(Root, {"designOptions", "0", "annotationItems"}); }},
			{"the building placement", Placement,
				[PlacementId](const wefta::Transaction& Txn, const wefta::MapRef& Root) {
					return MapAt(MapAt(MapAt(MapIn(Txn, ArrayAt(Root, "designOptions"), 0), "canvas"), "canvasItems"), PlacementId);
				},
				[PlacementId](const Any& Root) { return Find(Root, {"designOptions", "0", "canvas", "canvasItems", PlacementId, "annotationItems"}); }},
		};
		for (const FOwner& Owner : Owners)
		{
			const FGuid Line = FGuid::NewGuid();
			// The line counts as present only if it is found, has the owner as its outer and
			// stands in the owner's canvas array. An object that can still be found after its
			// removal from the array therefore counts as gone.
			const auto Annotation = [&]() -> UBFPolyLineData* {
				UBFPolyLineData* Found = World->Project()->FindObjectByGuid<UBFPolyLineData>(Line);
				return Found != nullptr && Found->GetOuter() == Owner.Object && Owner.Object->GetCanvasArray()->Contains(Found) ? Found : nullptr;
			};
			// Declared outside PageLine because the pointer it returns points into this value.
			// Each call assigns a new copy, so a pointer from an earlier call must not be used
			// afterwards.
			Any Root = Page->caller_facing_json("project-1");
			const auto PageLine = [&]() {
				Root = Page->caller_facing_json("project-1");
				const Any* Items = Owner.PageItems(Root);
				return Items != nullptr ? Items->find(Line.ToString()) : nullptr;
			};
			Page->edit("project-1", [&](wefta::WriteTransaction& Txn, const wefta::MapRef& Root) {
				const wefta::MapRef Map = Owner.Map(Txn, Root);
				// A new map is inserted only where the owner has none. Inserting one over an
				// existing map would replace it and drop the annotation lines already there.
				const wefta::MapRef Items = Map.get("annotationItems").has_value() ? MapAt(Map, "annotationItems") : Map.insert_new_map(Txn, "annotationItems");
				Items.insert(Txn, Line.ToString(), PageGuide(Line, 50));
			});
			ASSERT_TRUE(TickUntil([&] { return Annotation() != nullptr; })) << Owner.Name;

			Page->edit("project-1", [&](wefta::WriteTransaction& Txn, const wefta::MapRef& Root) {
				// Changes the coordinates of node 1 from (600, 50) to (650, 50) inside the record,
				// without inserting the line anew.
				MapIn(Txn, ArrayAt(MapAt(MapAt(Owner.Map(Txn, Root), "annotationItems"), Line.ToString()), "nodes"), 1)
					.insert(Txn, "coords", Numbers({650, 50}));
			});
			ASSERT_TRUE(TickUntil([&] { return Annotation() != nullptr && Annotation()->GetNodes()[1]->GetNodeCoords() == FVector2D(650, 50); }))
				<< Owner.Name;
			WriteWholeProject();
			ASSERT_NE(PageLine(), nullptr) << Owner.Name;
			EXPECT_EQ(Find(*PageLine(), {"nodes", "1", "coords", "0"})->as_number(), 650.0) << Owner.Name;

			Page->edit("project-1", [&](wefta::WriteTransaction& Txn, const wefta::MapRef& Root) {
				(void)MapAt(Owner.Map(Txn, Root), "annotationItems").remove(Txn, Line.ToString());
			});
			// The model has to drop the line before the write that follows; that write covers the
			// whole project and must then leave the line out.
			ASSERT_TRUE(TickUntil([&] { return Annotation() == nullptr; })) << Owner.Name;
			WriteWholeProject();
			EXPECT_EQ(PageLine(), nullptr) << Owner.Name;
		}
	}

	// Builds a building natively, lets a save be the first thing to write it, has the page delete
	// it, and checks that a later write of the whole project does not put it back.
	TEST_F(PageFields, ABuildingFirstWrittenByASaveAndDeletedByThePageStaysDeleted)
	{
		UBFProjectData* Project = World->Project();
		// The building is put together by hand with one key plan and one level on that plan, then
		// bound and added to the project's list, from where the save picks it up.
		UBFBuildingData* Saved = NewObject<UBFBuildingData>(Project);
		Project->RegisterCreatedObject(Saved);
		UBFKeyPlanData* Plan = UBFKeyPlanData::CreateKeyPlan(Project, Saved, "Plan");
		Saved->AddKeyPlan(Plan);
		Saved->AddLevel(UBFLevelData::CreateLevel(Project, Saved, Plan, "Ground"));
		Saved->BindDataEvents(Project);
		Project->BuildingDesigns.emplace_back(Saved);
		const FGuid Id = Saved->GetObjectId();
		// No change path waits for it: the save is the building's first write.
		(void)World->Owner()->TakeOutgoingChanges();

		World->Owner()->CurrentProjectFilePath = File.string();
		// Connects the save request to the write of the shared document, so that SaveProjectData
		// below also brings the building into it.
		World->Owner()->OnProjectSaveRequestedCrdt.AddLambda([this](int32 SaveTime) { World->Owner()->SaveSharedDocument(SaveTime); });
		ASSERT_TRUE(World->Owner()->SaveProjectData());
		// Checked before any tick: the id must count as held by the document as soon as the save
		// returns, not after some later exchange with the page.
		EXPECT_TRUE(World->Owner()->GetDocumentHeldIds().Get().Contains(Id));
		// The page can delete only what has reached its copy, so the test waits for the building
		// to arrive there first.
		ASSERT_TRUE(TickUntil([&] { return PageBuilding(Page->caller_facing_json("project-1"), Id) != nullptr; }));

		Page->edit("project-1",
			[&](wefta::WriteTransaction& Txn, const wefta::MapRef& Root) { (void)MapAt(Root, "buildingDesigns").remove(Txn, Id.ToString()); });
		// Waits until no entry of the project's list carries the id; null entries are passed over.
		ASSERT_TRUE(TickUntil([&] {
			const auto& Buildings = World->Project()->BuildingDesigns;
			return std::none_of(Buildings.begin(), Buildings.end(), [&](const UBFBuildingData* Each) { return Each != nullptr && Each->GetObjectId() == Id; });
		}));
		WriteWholeProject();
		EXPECT_EQ(PageBuilding(Page->caller_facing_json("project-1"), Id), nullptr);
	}
	// For three kinds of owner, draws a native line that is still waiting to be written and lets
	// the page rename the owner meanwhile. The model takes the owner's new state, in which the
	// line is missing, and must not read that as a deletion.
	TEST_F(PageFields, ALineNotYetWrittenStaysThroughAPageEditOfItsOwnerAndReachesTheDocumentAtTheNextWrite)
	{
		UBFProjectData* Project = World->Project();
		UBFTopLevelDesignOptionData* Option = Project->DesignOptions.front();
		UBFBuildingPlacementData* Placement = Option->Canvas->GetPlaceableDataOfType<UBFBuildingPlacementData>().front();
		const std::string PlacementId = Placement->GetObjectId().ToString();
		const std::string BuildingId = Building->GetObjectId().ToString();
		const std::string KeyPlanId = KeyPlan->GetObjectId().ToString();
		// A line drawn natively on the owner, queued for the document as any native edit is.
		const auto Annotate = [&](UBFFocusableDataObject* Owner)
		{
			// An open guide from (0, 700) to (600, 700). It is added to the owner and bound before
			// the change is published and queued, so its change path is taken from a line already
			// in place.
			UBFPolyLineData* Line = UBFPolyLineData::CreatePolyLine(Owner, UBFGuidePolylineRole::StaticClass(), false, {{0.0, 700.0}, {600.0, 700.0}});
			Owner->GetCanvasArray()->Add(Line);
			Line->BindDataEvents(Project);
			Owner->BindCanvasItem(Line);
			Line->PublishChange(EBFDataObjectChangeFlags::Added);
			World->Owner()->QueueOutgoingChange(Line->GetChangePath());
			return Line;
		};
		// Hides how the owners differ: how a line is drawn on them, where the model keeps it,
		// which field the page renames and where the page's copy lists the items.
		struct FOwner
		{
			const char* Name;
			std::function<UBFPolyLineData*()> Draw;
			std::function<bool(const UBFPolyLineData*)> Holds;
			// The page renames the owner, which the model then shows.
			std::function<void(wefta::WriteTransaction&, const wefta::MapRef&)> Rename;
			std::function<bool()> Renamed;
			std::function<const Any*(const Any&)> PageItems;
		};
		const FOwner Owners[] = {
			{"the key plan",
				[&]
				{
					UBFPolyLineData* Line =
						UBFPolyLineData::CreatePolyLine(KeyPlan, UBFSpatialPolylineRole::StaticClass(), false, {{0.0, 1000.0}, {200.0, 1000.0}, {200.0, 1250.0}});
					// The key plan takes its line through AddBoundItem instead of the canvas array
					// steps of Annotate; queueing the change path is the same for both.
					KeyPlan->AddBoundItem(Line);
					World->Owner()->QueueOutgoingChange(Line->GetChangePath());
					return Line;
				},
				[&](const UBFPolyLineData* Line) { return KeyPlan->KeyplanItems.Contains(Line); },
				[&](wefta::WriteTransaction& Txn, const wefta::MapRef& Root)
				{ MapAt(MapAt(MapAt(MapAt(Root, "buildingDesigns"), BuildingId), "keyPlans"), KeyPlanId).insert_any(Txn, "name", Any::string("Typical")); },
				[&] { return KeyPlan->Name == "Typical"; },
				[&](const Any& Root) { return Find(Root, {"buildingDesigns", BuildingId, "keyPlans", KeyPlanId, "canvasItems"}); }},
			{"the design option", [&] { return Annotate(Option); },
				[&](const UBFPolyLineData* Line) { return Option->GetCanvasArray()->Contains(Line); },
				[](wefta::WriteTransaction& Txn, const wefta::MapRef& Root) { MapIn(Txn, ArrayAt(Root, "designOptions"), 0).insert_any(Txn, "name", Any::string("Scheme B")); },
				[&] { return Option->OptionName == "Scheme B"; }, [](const Any& Root) { return Find(Root, {"designOptions", "0", "annotationItems"}); }},
			{"the building placement", [&] { return Annotate(Placement); },
				[&](const UBFPolyLineData* Line) { return Placement->GetCanvasArray()->Contains(Line); },
				[&](wefta::WriteTransaction& Txn, const wefta::MapRef& Root)
				{ MapAt(MapAt(MapAt(MapIn(Txn, ArrayAt(Root, "designOptions"), 0), "canvas"), "canvasItems"), PlacementId).insert_any(Txn, "name", Any::string("East")); },
				[&] { return Placement->BuildingName == "East"; },
				[&](const Any& Root) { return Find(Root, {"designOptions", "0", "canvas", "canvasItems", PlacementId, "annotationItems"}); }},
		};
		for (const FOwner& Owner : Owners)
		{
			// Declared ahead of PageLine, which captures it by reference. It is null until Draw
			// has run, so PageLine may be called only after that.
			UBFPolyLineData* Line = nullptr;
			const auto PageLine = [&]
			{
				// The copy lives only for this call, which is why the lambda answers with a bool
				// and not with a pointer into it.
				const Any Root = Page->caller_facing_json("project-1");
				const Any* Items = Owner.PageItems(Root);
				return Items != nullptr && Items->find(Line->GetObjectId().ToString()) != nullptr;
			};
			{
				// The user is busy: nothing native is written meanwhile.
				FFrozenActivityClock Frozen;
				// Activity is marked while the clock stands still, so it does not grow old during
				// the ticks below. The inner scope ends the freeze, after which the queued line
				// may go out.
				Tracker().MarkActivity();
				Line = Owner.Draw();
				Page->edit("project-1", Owner.Rename);
				// Seeing the new name proves that the model has processed the page's version of
				// the owner, the moment at which the line could have been lost.
				ASSERT_TRUE(TickUntil(Owner.Renamed)) << Owner.Name;
				EXPECT_FALSE(PageLine()) << Owner.Name << ": not written yet";
				// Both halves are needed: a line could still stand in the owner's list while
				// already marked for deletion.
				EXPECT_TRUE(Owner.Holds(Line) && !Line->IsBeingDeleted()) << Owner.Name;
			}
			// No whole-project write is forced here. The line has to reach the page through the
			// change queued when it was drawn, which shows that the page's edit did not drop it
			// from the queue either.
			EXPECT_TRUE(TickUntil(PageLine)) << Owner.Name << ": written at the next native write";
			EXPECT_TRUE(Owner.Holds(Line) && !Line->IsBeingDeleted()) << Owner.Name;
		}
	}
}
