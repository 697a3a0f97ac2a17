// The local hub's typed messages: the page's messages by type name and their effects and answers,
// the assembly tool's start, the turns of "rotateObjects", the messages the hub sends of its own
// and the update queue's flush.
#include "tests/Source/Brackenfold/Page/PageTestFixture.h"

#include "Platform/Core/Misc/ConsoleManager.h"
#include "Platform/Object/Json/JsonObjectConverter.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/UI/BFBindingsControllerWrapper.h"
#include "Source/Brackenfold/Data/BFProjectHistoryData.h"
#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/Brackenfold/Data/BFTopLevelDesignOptionData.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFStructuralBayPolylineRole.h"
#include "Source/Brackenfold/Data/Structures/BFDeckRegion.h"
#include "Source/Brackenfold/Data/Visibility/BFVisibilityManager.h"
#include "Source/Brackenfold/Data/Visibility/BFVisibilityState.h"
#include "Source/Brackenfold/Frameworks/Localhub/BFLocalhubUpdateQueue.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFLocalhubGravityTakeDownGraphUpdate.h"
#include "Source/Brackenfold/UI/Controllers/BFLocalhubController.h"
#include "Source/Brackenfold/Utils/BFJsonUtils.h"

#include <functional>

namespace
{
	// Sets a console variable for the length of a scope and puts the former value back at its end.
	// Console variables outlive a test, so a value left behind would reach the tests that run
	// after it. Scopes may nest, since they unwind in reverse order.
	class FScopedVariable
	{
	public:
		FScopedVariable(const char* Name, const char* Value)
			: Variable(IConsoleManager::Get().FindConsoleVariable(Name))
		{
			// An unknown name is recorded as a failure and leaves Variable null. The constructor
			// and destructor then both skip their work.
			EXPECT_NE(Variable, nullptr) << Name;
			if (Variable != nullptr)
			{
				// The former value has to be read before Set, or the destructor would restore the
				// new one.
				Previous = Variable->GetString();
				Variable->Set(Value, ECVF_SetByConsole);
			}
		}
		~FScopedVariable()
		{
			if (Variable != nullptr)
			{
				Variable->Set(Previous, ECVF_SetByConsole);
			}
		}

	private:
		IConsoleVariable* Variable;
		// Kept as text, the form in which the value is read and set here, so one class serves
		// variables of different types.
		std::string Previous;
	};

	// Shows the main screen with its local hub and starts each test with an empty message queue.
	// Tests send through the page and read back what the hub queued, or bind the hub's events
	// directly.
	class LocalhubMessages : public FBFPageTestFixture
	{
	protected:
		LocalhubMessages()
		{
			// Live selection is turned off before the screen is made. With it on, a change of the
			// selected products sends the page no message, and the test of the hub's own messages
			// counts on one.
			UseFeatureFlags("-disablefeatures=LiveSelection");
			Screen = ShowMainScreen();
			Screen->BindControllerDataEvents();
			// The cast is unchecked: it relies on the screen's local hub wrapper holding this
			// controller class.
			Localhub = static_cast<FBFLocalhubController*>(Screen->LocalhubController->Controller.get());
			// Drops what showing the screen queued, so the tests can count messages from zero.
			Pull();
		}

		bool Send(const std::string& Text) const { return Page->SendTypedMessage(Text); }
		std::vector<std::string> PulledMessages() const { return Page->PullTypedMessages(); }
		// Flushes the queue through the hub's named binding and returns the raw answer, where
		// PulledMessages gives one string for each message.
		std::string Pull() const { return Page->Request("bflocalhubcontroller", "RequestFlushCommandQueue", "[]").Object; }

		UBFMainScreenUI* Screen = nullptr;
		FBFLocalhubController* Localhub = nullptr;
	};

	// Builds a message from a type name and the inside of a JSON object, without its braces.
	// Typed("rotateObjects", "\"ids\":[]") gives {"__typename":"rotateObjects","ids":[]}, and an
	// empty body leaves out the comma. Nothing is escaped, so the body must already be valid JSON.
	std::string Typed(const std::string& TypeName, const std::string& Body = "")
	{
		return R"({"__typename":")" + TypeName + "\"" + (Body.empty() ? "" : "," + Body) + "}";
	}
}

TEST_F(LocalhubMessages, EachTypeNameInAnyLetterCaseHasItsEffectAndAnswer)
{
	// Registered objects can be found by id, which the messages below need to get past the
	// handlers' lookups.
	UBFBuildingData* Building = MakeRegistered<UBFBuildingData>(Project());
	UBFTopLevelDesignOptionData* Option = MakeRegistered<UBFTopLevelDesignOptionData>(Project());
	UBFSelectionData* Selection = Owner()->GetSelectionData();
	UBFToolsManagerComponent* Tools = Owner()->GetToolsManager();
	const std::string BuildingId = Building->GetObjectId().ToString();

	// The events heard in this test, in order, and not cleared between cases. The asset case
	// compares the whole list, so it has to be the first that adds to it; the later ones look at
	// the last entry.
	std::vector<std::string> Heard;
	Localhub->OnAssetFulfillment.BindLambda(
		[&](const FBFLocalhubGltfAssetGet& Asset) { Heard.push_back("asset " + Asset.AssetId->Name + " " + Asset.EncodedAsset); });
	Localhub->OnOverlayComplete.BindLambda(
		[&](const FGuid& Id, bool bRollback) { Heard.push_back("overlay " + Id.ToString() + (bRollback ? " rolled back" : "")); });
	// The keys arrive as sets. The message below names the same product twice, so the selected
	// count is 1 and not 2.
	Localhub->OnSetProductKeysSelectedAndHovered.BindLambda(
		[&](const TSet<FBFProductInstanceKey>& Selected, const TSet<FBFProductInstanceKey>& Hovered) {
			Heard.push_back("highlight " + std::to_string(Selected.Num()) + " " + std::to_string(Hovered.Num()));
		});
	// Null entries are written out, which shows that an id that cannot be resolved keeps its place
	// in the order and is not dropped.
	Localhub->OnDesignOptionReordered.BindLambda([&](const std::vector<UBFTopLevelDesignOptionData*>& Options) {
		std::string Text = "reorder";
		for (const UBFTopLevelDesignOptionData* Entry : Options)
		{
			Text += Entry == Option ? " option" : (Entry == nullptr ? " null" : " other");
		}
		Heard.push_back(Text);
	});

	// The cases share one project and run in order, so a refused message is checked against the
	// state an earlier one left. TributaryAreas sets mode 3, and the two bad modes after it must
	// leave 3 standing. The snapping distance 12.5 likewise has to outlast the two refused
	// distances.
	const struct
	{
		std::string Message;
		bool bSuccess;
		const char* Effect;
		// Run after the message is sent, so it sees the state the message left.
		std::function<bool()> Holds;
	} Cases[] = {
		{Typed("PINGINPUTACTIVITY"), true, "nothing", [] { return true; }},
		{Typed("GltfAssetGet", R"("assetId":{"id":"00000001000000000000000000000000","name":"beam"},"encodedAsset":"data:,")"), true,
			"the asset event", [&] { return Heard == std::vector<std::string>{"asset beam data:,"}; }},
		{Typed("gravityTakeDownGraphRequestUpdate", R"("buildingId":"00000001000000000000000000000000")"), false, "no such building",
			[] { return true; }},
		{Typed("gravityVisualizationModeUpdate", R"("gravityVisualizationMode":"TributaryAreas")"), true, "mode 3",
			[&] { return Owner()->GetGravityVisualizationMode() == 3; }},
		{Typed("gravityVisualizationModeUpdate", R"("gravityVisualizationMode":"count")"), false, "Count is no mode: the mode stays",
			[&] { return Owner()->GetGravityVisualizationMode() == 3; }},
		{Typed("gravityVisualizationModeUpdate", R"("gravityVisualizationMode":"loud")"), false, "255 is no mode: the mode stays",
			[&] { return Owner()->GetGravityVisualizationMode() == 3; }},
		{Typed("productInstanceSetStyle",
			 R"("buildingId":")" + BuildingId
				 + R"(","styles":[{"key":{"instanceId":"00000009000000000000000000000000"},"overlayColor":"00FF00"}])"),
			true, "one style", [&] { return Building->GetProductInstanceStyles().Num() == 1; }},
		{Typed("productInstanceSetStyle", R"("buildingId":"00000001000000000000000000000000","styles":[])"), false, "no such building",
			[&] { return Building->GetProductInstanceStyles().Num() == 1; }},
		{Typed("rotateObjects", R"("ids":[])"), false, "no ids", [] { return true; }},
		{Typed("explodePurlins", R"("ids":[")" + BuildingId + R"("])"), true, "nothing to explode", [] { return true; }},
		{Typed("OVERLAYcomplete", R"("ownerId":"00000002000000000000000000000000","rollbackChanges":true)"), true, "the overlay event",
			[&] { return Heard.back() == "overlay 00000002000000000000000000000000 rolled back"; }},
		{Typed("ResetCamera"), true, "the camera reset", [] { return true; }},
		{Typed("productInstanceSetHighlighted",
			 R"("products":[{"instanceId":"00000001000000000000000000000000"},{"instanceId":"00000001000000000000000000000000"}],"hoveredProductInstanceKeys":[{}])"),
			true, "the highlight event with two sets", [&] { return Heard.back() == "highlight 1 1"; }},
		{Typed("applicationUpdateRequest"), true, "no updater in this build", [] { return true; }},
		{Typed("reorderDesignOptions",
			 R"("designOptionIds":[")" + Option->GetObjectId().ToString() + R"(","00000007000000000000000000000000",")" + BuildingId
				 + R"(",""])"),
			true, "unknown, another class and zero stay null", [&] { return Heard.back() == "reorder option null null null"; }},
		{Typed("snappingSettingsUpdate", R"("enabled":false,"distance":12.5)"), true, "the tools' snapping",
			[&] { return !Tools->bSnappingEnabled && Tools->SnappingDistance == 12.5f; }},
		// The guard refuses a negative distance and one beyond the single-precision range.
		{Typed("snappingSettingsUpdate", R"("enabled":true,"distance":-5)"), true, "a negative distance refused",
			[&] { return Tools->bSnappingEnabled && Tools->SnappingDistance == 12.5f; }},
		{Typed("snappingSettingsUpdate", R"("enabled":true,"distance":1e39)"), true, "a distance beyond a float refused",
			[&] { return Tools->SnappingDistance == 12.5f; }},
		{R"({"__typename":"explodePurlinsPlease"})", false, "an unknown type", [] { return true; }},
		{R"({"__typename":""})", false, "an empty type", [] { return true; }},
		{R"({"typename":"resetCamera"})", false, "no type", [] { return true; }},
		{R"(["resetCamera"])", false, "no object", [] { return true; }},
		{"resetCamera", false, "no JSON", [] { return true; }},
		{std::string(200, '[') + std::string(200, ']'), false, "nested beyond the reader's limit", [] { return true; }},
	};
	for (const auto& Case : Cases)
	{
		EXPECT_EQ(Send(Case.Message), Case.bSuccess) << Case.Message;
		EXPECT_TRUE(Case.Holds()) << Case.Effect << ": " << Case.Message;
	}

	// The page's value is not read: each message toggles the flag, and nothing is sent.
	const bool bFuse = Selection->bFuseMode;
	EXPECT_TRUE(Send(Typed("selectionSettingsUpdate", R"("expandSelectionToCollinearSegments":true)")));
	EXPECT_NE(Selection->bFuseMode, bFuse);
	EXPECT_TRUE(Send(Typed("SELECTIONSETTINGSUPDATE", R"("expandSelectionToCollinearSegments":true)")));
	// Both messages carry true, which tells a toggle from a stored value. If the flag starts
	// false, toggling gives true and then false again, while storing would leave it true.
	EXPECT_EQ(Selection->bFuseMode, bFuse);
	EXPECT_TRUE(PulledMessages().empty());
}

TEST_F(LocalhubMessages, VisibilityLayersOfNoEntryAreSkippedAndTheRestApplyAsOneUndoStep)
{
	// The two names of no entry stand between grid and site, so a reader that stopped at the first
	// of them would miss site.
	const std::string Layers =
		R"("visibilityLayers":[{"layerName":"grid","visible":false,"opacity":0.5,"editable":true},)"
		R"({"layerName":"count","visible":false},{"layerName":"nowhere","visible":false},{"layerName":"site","visible":true,"drawOnTop":true}])";
	// The legacy reader the handler uses: names of no entry are skipped, the rest stored.
	FBFVisibleLayers Read;
	Read.InitFromJSONObject(BFJsonUtils::StringToObject(Typed("visibilitySettingsUpdate", Layers)), nullptr);
	// The message lists four layers and two of them apply, yet the full set of sixteen is there:
	// reading changes entries of the default set and does not build a new one.
	EXPECT_EQ(Read.GetLayers().size(), 16u);
	EXPECT_FALSE(Read.GetLayer(EBFVisibilityLayerName::Grid)->bVisible);
	// 0.5 has an exact binary form, so comparing for equality is sound here.
	EXPECT_EQ(Read.GetLayer(EBFVisibilityLayerName::Grid)->Opacity, 0.5f);
	EXPECT_TRUE(Read.GetLayer(EBFVisibilityLayerName::Site)->GetDrawOnTop());
	EXPECT_TRUE(Read.GetLayer(EBFVisibilityLayerName::Program)->bVisible) << "the default layers stand where nothing was read";

	EXPECT_TRUE(Send(Typed("VisibilitySettingsUpdate", Layers)));
	// Asserted, because back() on an empty history would be undefined.
	ASSERT_FALSE(Owner()->ProjectHistory->HistoryStack.empty());
	EXPECT_EQ(Owner()->ProjectHistory->HistoryStack.back().Description, "Setting visible layers");
	// Skipped layer names are not reported as errors.
	EXPECT_TRUE(TakeReports().empty());
}

TEST_F(LocalhubMessages, TheAssemblyToolStartsByToolAndAssemblyType)
{
	std::vector<std::string> Heard;
	// The payload of the last start event heard; empty until one arrives.
	std::optional<FBFLocalhubAssemblyStart> Started;
	// This event is expected first in each case below, even where the tool is refused or no start
	// event follows it.
	Localhub->OnAssemblyToolStartRequested.BindLambda([&] { Heard.push_back("requested"); });
	// Binds the same recorder to a start event under a name of its own. Name is captured by value,
	// as the parameter is gone once Listen returns; Heard and Started outlive the sends and are
	// captured by reference.
	const auto Listen = [&](TDelegate<void(const FBFLocalhubAssemblyStart&)>& Event, const char* Name) {
		Event.BindLambda([&Heard, &Started, Name](const FBFLocalhubAssemblyStart& Payload) {
			Heard.push_back(Name);
			Started = Payload;
		});
	};
	Listen(Localhub->OnStartStampFrameAssemblyTool, "stamp frame");
	Listen(Localhub->OnStartPolylineFrameAssemblyTool, "polyline frame");
	Listen(Localhub->OnStartRaylineFrameAssemblyTool, "rayline frame");
	Listen(Localhub->OnStartPolylineWallAssemblyTool, "polyline wall");
	Listen(Localhub->OnStartRaylineWallAssemblyTool, "rayline wall");
	Listen(Localhub->OnStartCorridorFrameAssemblyTool, "corridor frame");
	Listen(Localhub->OnStartCorridorWallAssemblyTool, "corridor wall");

	// The role decides the kind of assembly: a column makes a frame and a wall product makes a
	// wall. The structural topping of the deck counts as both, which is what the report in the
	// table complains of.
	const std::string Frame =
		R"({"id":"0000000A000000000000000000000000","products":[{"role":"column","productId":"00000001000000000000000000000000"}]})";
	const std::string Wall = R"({"products":[{"role":"wall","productId":"00000002000000000000000000000000"}]})";
	const std::string Deck = R"({"products":[{"role":"structuralTopping","productId":"00000003000000000000000000000000"}]})";
	const std::string Points = R"([{"x":0,"y":0},{"x":100,"y":0},{"x":100,"y":100}])";
	// An empty Event means that the request alone is heard, and an empty Report that nothing is
	// reported. A stamped wall is answered with success although no tool starts. The deck is
	// reported with both tools, but starts the frame tool with the polyline and none with the
	// rayline.
	const struct
	{
		const char* Tool;
		std::string Assembly;
		const char* Event;
		bool bSuccess;
		const char* Report;
	} Cases[] = {
		{"stamp", Frame, "stamp frame", true, ""},
		{"stamp", Wall, "", true, ""},
		{"polyline", Frame, "polyline frame", true, ""},
		{"polyline", Wall, "polyline wall", true, ""},
		{"polyline", Deck, "polyline frame", true, "An assembly is both a wall and a frame. No Bueno!"},
		{"rayline", Frame, "rayline frame", true, ""},
		{"rayline", Wall, "rayline wall", true, ""},
		{"rayline", Deck, "", true, "An assembly is both a wall and a frame. No Bueno!"},
		{"corridor", Frame, "corridor frame", true, ""},
		{"Corridor", Wall, "corridor wall", true, ""},
		{"undefined", Frame, "", false, ""},
		{"count", Frame, "", false, ""},
		{"hammer", Frame, "", false, ""},
	};
	for (const auto& Case : Cases)
	{
		// Cleared so that the comparison below covers this case's events alone.
		Heard.clear();
		// The first literal is made a std::string because two character pointers cannot be added.
		const std::string Message = Typed("structuralAssemblyToolStart",
			std::string(R"("tool":")") + Case.Tool + R"(","assembly":)" + Case.Assembly + R"(,"stampPoints":)" + Points);
		EXPECT_EQ(Send(Message), Case.bSuccess) << Message;
		std::vector<std::string> Expected{"requested"};
		if (*Case.Event != '\0')
		{
			Expected.push_back(Case.Event);
		}
		EXPECT_EQ(Heard, Expected) << Message;
		const std::vector<std::string> Reports = TakeReports();
		EXPECT_EQ(Reports.size(), *Case.Report != '\0' ? 1u : 0u) << Message;
		// Guards the index below: the size check above records a failure but does not stop the
		// case.
		if (!Reports.empty())
		{
			EXPECT_NE(Reports[0].find(Case.Report), std::string::npos) << Reports[0];
		}
	}

	// The payload: a new assembly with an instance id of its own, the stamp points as perimeter.
	Send(Typed("structuralAssemblyToolStart", R"("tool":"stamp","assembly":)" + Frame + R"(,"stampPoints":)" + Points));
	// Asserted before the optional is dereferenced.
	ASSERT_TRUE(Started.has_value());
	// The message gives the assembly an id but no instance id, so a valid one here was made on the
	// way.
	EXPECT_TRUE(Started->Assembly.InstanceId.IsValid());
	// The first eight hex digits of the id text are the first GUID component: 0000000A is 0xA and
	// the rest is zero.
	EXPECT_EQ(Started->Assembly.AssemblyId, FGuid(0xA, 0, 0, 0));
	// The points keep the page's order, and the first is not repeated at the end to close the
	// outline. The extra parentheses keep the macro from splitting the list at its commas.
	EXPECT_EQ(Started->Assembly.PerimeterPoints, (std::vector<FVector2D>{{0.0, 0.0}, {100.0, 0.0}, {100.0, 100.0}}));
	ASSERT_NE(Started->CadAssembly, nullptr);
	EXPECT_EQ(Started->CadAssembly->Id, FGuid(0xA, 0, 0, 0));
	ASSERT_NE(Started->ProductVariantPool, nullptr);

	// A frame placed from two stamp points cannot be made.
	Heard.clear();
	EXPECT_FALSE(
		Send(Typed("structuralAssemblyToolStart", R"("tool":"stamp","assembly":)" + Frame + R"(,"stampPoints":[{"x":0},{"x":1}])")));
	// The request goes out before the assembly is made, so it is heard although the message fails,
	// and no start event follows.
	EXPECT_EQ(Heard, std::vector<std::string>{"requested"});
	const std::vector<std::string> Unexpected = TakeReports();
	ASSERT_EQ(Unexpected.size(), 1u);
	EXPECT_NE(Unexpected[0].find("Unexpected Code Entry"), std::string::npos) << Unexpected[0];

	// A role held twice is reported once; the tool still starts.
	Heard.clear();
	// Three columns are two too many but give one report, and the single primary beam gives none.
	const std::string Twice =
		R"({"id":"0000000A000000000000000000000000","products":[{"role":"column"},{"role":"column"},{"role":"column"},{"role":"primaryBeam"}]})";
	EXPECT_TRUE(Send(Typed("structuralAssemblyToolStart", R"("tool":"stamp","assembly":)" + Twice + R"(,"stampPoints":)" + Points)));
	EXPECT_EQ(Heard, (std::vector<std::string>{"requested", "stamp frame"}));
	const std::vector<std::string> Roles = TakeReports();
	ASSERT_EQ(Roles.size(), 1u);
	// The report names the role in the enum's spelling, Column, where the page wrote column.
	EXPECT_NE(Roles[0].find("Assembly 0000000A000000000000000000000000 contains more than 1 product with role Column"), std::string::npos)
		<< Roles[0];

	// A role or framing type the page names wrongly reaches the assembly as Undefined.
	EXPECT_TRUE(Send(Typed("structuralAssemblyToolStart",
		R"("tool":"polyline","assembly":{"framingType":"woven","products":[{"role":"pillar","productId":"00000001000000000000000000000000"}]},"stampPoints":)"
			+ Points)));
	ASSERT_TRUE(Started.has_value());
	EXPECT_EQ(Started->Assembly.FramingType, EBFFramingType::Undefined);
	// The product with the unknown role is kept with its role Undefined, not dropped from the
	// assembly.
	ASSERT_EQ(Started->Assembly.Products.size(), 1u);
	EXPECT_EQ(Started->Assembly.Products[0].Role, EBFStructuralRole::Undefined);
	// The payload carries the assembly twice, and the unknown framing type differs between them:
	// Undefined in Assembly, 255 in CadAssembly.
	EXPECT_EQ(static_cast<int32>(Started->CadAssembly->FramingType), 255) << "the page's record keeps what it read";
}

TEST_F(LocalhubMessages, RotatingSkipsNearlyEqualCandidatesAndLeavesRegionsAndBaysWithoutCandidates)
{
	// The first two angles differ by 0.0005 and count as the same position. From index 0 one
	// direction passes over index 1 and lands on 2, while the other wraps around the end straight
	// to 2, so both turns give 2.
	const std::vector<float> Candidates{0.0f, 0.0005f, 90.0f};
	EXPECT_EQ(UBFDeckRegion::StepPanelizationIndex(Candidates, 0, /*bRotateClockwise=*/false), 2);
	EXPECT_EQ(UBFDeckRegion::StepPanelizationIndex(Candidates, 0, /*bRotateClockwise=*/true), 2);

	// The square has an outline and so has angles to turn through. The region called Empty has no
	// edge loop and therefore none.
	UBFDeckRegion* Square = MakeRegistered<UBFDeckRegion>(Project());
	Square->EdgeLoops.push_back(FBFEdgeLoop{{{0.0, 0.0}, {100.0, 0.0}, {100.0, 100.0}, {0.0, 100.0}}});
	Square->PanelizationIndex = 0;
	UBFDeckRegion* Empty = MakeRegistered<UBFDeckRegion>(Project());
	// A value other than 0 shows whether turning a region without candidates resets the index.
	Empty->PanelizationIndex = 3;
	UBFPolyLineData* Bay = MakePolyline(Project(), UBFStructuralBayPolylineRole::StaticClass(), 0);
	UBFStructuralBayPolylineRole* Role = Cast<UBFStructuralBayPolylineRole>(Bay->GetRoleComponent());
	FBFProductAssembly Columns;
	// emplace_back returns the new product, whose role is set in place. The bay thus has a column,
	// and it is still left alone for want of candidates.
	Columns.Products.emplace_back().Role = EBFStructuralRole::Column;
	Role->SetAssembly(Columns);
	Role->ColumnOrientationIndex = 1;

	int32 Changes = 0;
	// Subscribed after the objects are set up, so changes published while making them are not
	// counted.
	Broker()->OnChangePublished.AddLambda([&Changes](UBFBaseDataObject*, uint16) { ++Changes; });
	const std::string Ids = R"("ids":[")" + Empty->GetObjectId().ToString() + R"(",")" + Bay->GetObjectId().ToString() + R"("])";
	// Success means that the request was taken, not that something turned: neither object moves,
	// yet the answer is true. The empty id list at the end of the test is what fails.
	EXPECT_TRUE(Send(Typed("rotateObjects", Ids + R"(,"rotateClockwise":true)")));
	EXPECT_EQ(Empty->PanelizationIndex, 3);
	EXPECT_EQ(Role->ColumnOrientationIndex, 1);
	// Checked before the square is turned, since that is a real change.
	EXPECT_EQ(Changes, 0) << "nothing changed, nothing told";

	EXPECT_TRUE(Send(Typed("rotateObjects", R"("ids":[")" + Square->GetObjectId().ToString() + R"("],"rotateClockwise":false)")));
	// Checks that the index moved, not where to, as the square's candidate angles are not spelled
	// out here.
	EXPECT_NE(Square->PanelizationIndex, 0);
	EXPECT_FALSE(Send(Typed("rotateObjects", R"("ids":[],"rotateClockwise":false)")));
}

TEST_F(LocalhubMessages, TheHubsOwnMessagesGoOutAsTheyHappenDeduplicatedWhereTheyCarryState)
{
	UBFSelectionData* Selection = Owner()->GetSelectionData();
	UBFToolsManagerComponent* Tools = Owner()->GetToolsManager();
	// A key is an instance id followed by a level id, so both keys lie on level 9 and differ in
	// their instance, 1 and 2.
	const FBFProductInstanceKey First{FGuid(1, 0, 0, 0), FGuid(9, 0, 0, 0)};
	const FBFProductInstanceKey Second{FGuid(2, 0, 0, 0), FGuid(9, 0, 0, 0)};

	// The broadcasts carry no values of their own here, so the fields are set first for the
	// messages to pick up.
	Selection->bFuseMode = true;
	Selection->OnSelectionSettingsChanged.Broadcast("test");
	Tools->bSnappingEnabled = true;
	Tools->SnappingDistance = 0.5f;
	Tools->OnSnapToggleChanged.Broadcast("test");
	// The two tool requests are events and not state, so both go out, in order, although no pull
	// lies between them. The numeric assembly types are written as names: 3 comes out as "count"
	// and 7 as "frameAssembly".
	Tools->OnRequestStartDefaultAssemblyTool.Broadcast("test", EBFAssemblyTool::Rayline, static_cast<EBFAssemblyType>(3));
	Tools->OnRequestStartDefaultAssemblyTool.Broadcast("test", EBFAssemblyTool::Corridor, static_cast<EBFAssemblyType>(7));
	// Two product changes before the page pulls: one message, with the newer state.
	Selection->SetProductSelectionKeys(TSet<FBFProductInstanceKey>{First}, TSet<FBFProductInstanceKey>{});
	Selection->OnSelectionProductStateChanged.Broadcast("test");
	// Visibility notices are mixed in between the product changes, so merging has to work by type
	// of message and not just for neighbours.
	FBFVisibilityManager::NotifyVisibilitySettingsChanged();
	Selection->SetProductSelectionKeys(TSet<FBFProductInstanceKey>{Second}, TSet<FBFProductInstanceKey>{First});
	Selection->OnSelectionProductStateChanged.Broadcast("test");
	FBFVisibilityManager::NotifyVisibilitySettingsChanged();

	const std::vector<std::string> Sent = PulledMessages();
	// Eight broadcasts give six messages: one each for the selection settings and the snapping,
	// two tool requests, and one each for the products and the visibility, which were told twice.
	ASSERT_EQ(Sent.size(), 6u);
	// Compared as whole text, so the schema id, the version and the order of the fields are part
	// of what is checked.
	EXPECT_EQ(Sent[0],
		R"({"__schemaId":"selectionSettingsUpdate_1.0.0","__typename":"selectionSettingsUpdate","__version":"1.0.0","expandSelectionToCollinearSegments":true})");
	EXPECT_EQ(Sent[1],
		R"({"__schemaId":"snappingSettingsUpdate_1.0.0","__typename":"snappingSettingsUpdate","__version":"1.0.0","enabled":true,"distance":0.5})");
	EXPECT_EQ(Sent[2],
		R"({"__schemaId":"requestStartDefaultAssemblyTool_1.0.0","__typename":"requestStartDefaultAssemblyTool","__version":"1.0.0","tool":"rayline","assemblyType":"count"})");
	EXPECT_EQ(Sent[3],
		R"({"__schemaId":"requestStartDefaultAssemblyTool_1.0.0","__typename":"requestStartDefaultAssemblyTool","__version":"1.0.0","tool":"corridor","assemblyType":"frameAssembly"})");
	// Carries the second state: instance 2 selected and instance 1 hovered. The first state,
	// instance 1 selected with nothing hovered, does not reach the page.
	EXPECT_EQ(Sent[4],
		R"({"__schemaId":"productInstanceSetHighlighted_1.0.0","__typename":"productInstanceSetHighlighted","__version":"1.0.0","products":[)"
		R"({"__schemaId":"productInstanceKey_1.0.0","__typename":"productInstanceKey","__version":"1.0.0","instanceId":"00000002000000000000000000000000","levelId":"00000009000000000000000000000000"}],)"
		R"("hoveredProductInstanceKeys":[{"__schemaId":"productInstanceKey_1.0.0","__typename":"productInstanceKey","__version":"1.0.0","instanceId":"00000001000000000000000000000000","levelId":"00000009000000000000000000000000"}]})");
	// rfind with position 0 tests for a prefix; the layers that follow it are not compared.
	EXPECT_EQ(Sent[5].rfind(R"({"__schemaId":"visibilitySettingsUpdate_1.0.0")", 0), 0u);

	// After the pull a change is a message again; with the live selection there is none.
	Selection->OnSelectionProductStateChanged.Broadcast("test");
	// The selection is the same as in the last message, yet a new one goes out: merging looks at
	// what is still queued, not at what was sent before.
	EXPECT_EQ(PulledMessages().size(), 1u);
	// The flag is switched with the screen already up, and the very next change follows it.
	UseFeatureFlags("-enablefeatures=LiveSelection");
	Selection->OnSelectionProductStateChanged.Broadcast("test");
	EXPECT_TRUE(PulledMessages().empty());
}

TEST_F(LocalhubMessages, TheUpdateQueueFlushesRequestsUpdatesInvalidationsThenTheSuspensionRelease)
{
	// Zero quiet time lets the invalidation leave with the next flush instead of waiting for the
	// edits to settle. It holds for the whole test, around the inner scope below.
	const FScopedVariable Quiet("bf.InactivityDebounceInterval", "0");
	FBFLocalhubUpdateQueue& Queue = FBFLocalhubUpdateQueue::Get();
	UBFBuildingData* Building = MakeRegistered<UBFBuildingData>(Project());
	Building->LastGravityResultsHash = 1;
	Building->CurrentGravityHash = 2;
	auto Update = std::make_shared<FBFLocalhubGravityTakeDownGraphUpdate>();
	Update->BuildingId = Building->GetObjectId();
	Update->ProductInstancesLastUpdatedAt = 3;

	// Queues the four kinds in the reverse of the order in which they must go out, so the order
	// found below comes from the flush and not from the queueing.
	const auto Fill = [&] {
		Queue.RequestIoSuspensionRelease();
		Queue.EnqueueGravitySolverInvalidation(Building);
		Queue.EnqueueGravityTakeDownGraphUpdate(Update);
		Queue.RequestAsset(FGuid(7, 0, 0, 0), /*bReload=*/false);
	};
	{
		// Switches flushing off until the inner brace closes, which turns it on again before the
		// second Fill.
		const FScopedVariable Off("bf.Performance.LockHubFlushUpdateQueueActive", "0");
		Fill();
		Tick();
		Tick();
		EXPECT_TRUE(PulledMessages().empty());
		// Taking the requests shows that they were kept, and also removes them, so the asset
		// request found later is the one from the second Fill.
		EXPECT_EQ(Queue.TakeAssetRequests().AssetIds, std::vector<FGuid>{FGuid(7, 0, 0, 0)}) << "the requests stay queued";
	}
	Fill();
	Tick();
	const std::vector<std::string> Sent = PulledMessages();
	// The update, the invalidation and the release were queued by both fills, as nothing but the
	// asset requests was taken in between. Each still gives a single message, so four go out and
	// not seven.
	ASSERT_EQ(Sent.size(), 4u);
	EXPECT_EQ(Sent[0],
		R"({"__schemaId":"gltfAssetsRequestGet_1.0.0","__typename":"gltfAssetsRequestGet","__version":"1.0.0","assetIds":["00000007000000000000000000000000"],"reload":false})");
	// Compared with the record's own JSON, so the test covers that the record is passed on whole
	// and not how it is written.
	EXPECT_EQ(Sent[1], BFJsonUtils::ObjectToString(Update->ToJson()));
	EXPECT_EQ(Sent[2],
		R"({"__schemaId":"gravityTakeDownGraphInvalidate_1.0.0","__typename":"gravityTakeDownGraphInvalidate","__version":"1.0.0","buildingId":")"
			+ Building->GetObjectId().ToString() + R"("})");
	// The release is sent as a suspension message with suspend false, and goes last, after the
	// data queued with it.
	EXPECT_EQ(Sent[3], R"({"__schemaId":"requestIoSuspense_1.0.0","__typename":"requestIoSuspense","__version":"1.0.0","suspend":false})");
	Tick();
	EXPECT_TRUE(PulledMessages().empty()) << "each is sent once";
}
