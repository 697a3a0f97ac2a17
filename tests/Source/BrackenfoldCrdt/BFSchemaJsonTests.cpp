// The JSON form of schema objects both ways: the writer's shapes, round trips, read-only fields,
// typed maps, variants and enum arrays.
#include "BFSchemaTestUtils.h"

#include "Source/BrackenfoldCrdt/Public/Schema/BFJsonSchemaReader.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"

#include <gtest/gtest.h>

using namespace BFSchema;
using namespace BFSchemaTest;

namespace
{
	// A new project in its JSON form, written out by hand from the schema's field lists: key order is visit order,
	// unset optionals, empty maps, empty nested objects and read-only fields are absent.
	const char* const NewProjectGolden =
		R"({"_id":"ID1","_type":"project","_version":"20251002_151405","_lastSaveTimestamp":0,)"
		R"("appState":{"_id":"ID2","_type":"appState",)"
		R"("cameraViews":{"_id":"ID3","_type":"projectCameraViews",)"
		R"("cameraSettings":{"_id":"ID4","_type":"minimalViewInfo","location":[0,0,0],"rotation":[0,0,0],"fov":0,)"
		R"("orthoWidth":0,"orthoNearClippingPlane":0,"orthoFarClippingPlane":0,"aspectRatio":0,)"
		R"("constrainAspectRatio":false,"useFieldOfViewForLOD":false,"postProcessBlendWeight":0},)"
		R"("perspectiveCameraTransform":{"_id":"ID5","_type":"transform","translation":[0,0,0],"rotation":[0,0,0,1],"scale":[0,0,0]},)"
		R"("planCameraTransform":{"_id":"ID6","_type":"transform","translation":[0,0,0],"rotation":[0,0,0,1],"scale":[0,0,0]},)"
		R"("parallelCameraTransform":{"_id":"ID7","_type":"transform","translation":[0,0,0],"rotation":[0,0,0,1],"scale":[0,0,0]}},)"
		R"("visibilityManager":{"_id":"ID8","_type":"visibilityState","focusChain":{"_id":"ID9","_type":"focusChain","ids":[]},)"
		R"("visibilityLayers":[],"cameraMode":"perspective"},)"
		R"("lowestPriority":0,"highestPriority":0,)"
		R"("errorList":{"_id":"ID10","_type":"errorList","errors":[]},)"
		R"("currentSelection":{"_id":"ID11","_type":"selectionState","selectedDrivers":[],"hoveredDrivers":[],)"
		R"("selectedProductInstances":[],"hoveredProductInstances":[]}},)"
		R"("designOptions":[],)"
		R"("site":{"_id":"ID12","_type":"site","perimeter":{"_id":"ID13","_type":"polyline","nodes":[],"isClosed":false,)"
		R"("priority":0,"role":"bay","assembly":{"_id":"ID14","_type":"productAssembly","assemblyType":"frame",)"
		R"("perimeterPoints":[],"products":[],"name":"","category":"",)"
		R"("provider":{"_weakTarget":"00000000000000000000000000000000","_weakType":""},"images":[],"updatedAt":0},)"
		R"("pointOrientationIndex":0,"pointHeading":[0,0]}}})";

	// A numeric parameter value in feet. The unit is a list of parts, each a dimension with an
	// exponent, so a plain length is one part with exponent 1.
	std::shared_ptr<properties::numeric> Length(float Value)
	{
		auto Unit = properties::unitPart::Create();
		Unit->Dimension = EUnitDimension::Length;
		Unit->Exponent = 1;
		Unit->NativeUnit = ENativeUnit::Ft;
		auto Numeric = properties::numeric::Create();
		Numeric->Unit.push_back(Unit);
		Numeric->Value = Value;
		return Numeric;
	}

	// A polyline that fills every kind of field it has; all values exact in single precision except
	// the first node, whose coordinates are not.
	std::shared_ptr<polyline> MakeRichPolyline()
	{
		auto Line = polyline::Create();
		// 0.1 and 0.2 have no exact single-precision form and so show the narrowing. 1000000.5 and
		// -5.75 do have one and must come back unchanged.
		for (const FVector2D Coords : {FVector2D(0.1, 0.2), FVector2D(1000000.5, -5.75), FVector2D(3.0, 4.0)})
		{
			auto Node = node::Create();
			Node->Coords = Coords;
			Line->Nodes.push_back(Node);
		}
		Line->bIsClosed = true;
		// Negative here and in PointOrientationIndex, so that a lost sign would show in the round
		// trip.
		Line->Priority = -7;
		Line->Role = EPolylineRole::DeckBoundary;
		Line->PointOrientationIndex = -1;
		Line->PointHeading = FVector2D(0.5, -0.25);

		// polyline::Create already supplies the assembly, so it is filled in place. The overlay
		// has no such default: it stays null, and absent from the JSON, until one is assigned
		// below.
		auto& Assembly = *Line->Assembly;
		// An optional that is set. ApplicationLabel is left unset on purpose, since the round trip
		// test checks that it comes back without a value.
		Assembly.OriginalAssemblyId = Guid("0123456789ABCDEFFEDCBA9876543210");
		Assembly.AssemblyType = EAssemblyType::Wall;
		Assembly.PerimeterPoints = {FVector2D(1.0, 2.0), FVector2D(-3.5, 0.0)};
		// Two-byte UTF-8 characters take the round trip beyond ASCII. A hex escape runs on for as
		// long as hex digits follow; it ends here because "t" is not one, but a letter from a to f
		// in that place would be swallowed.
		Assembly.Name = "Wall \xC3\xA9t\xC3\xA9";
		Assembly.MaterialLabel = "CLT";
		Assembly.Provider = FBFSchemaWeakRef(Guid("11111111222222223333333344444444"), "provider");
		Assembly.Images = {"a.png", "b.png"};
		// The two parameters have different value types, numeric and bool_, so reading has to
		// restore each one by its own stored type.
		Assembly.Properties.Add(EBFStructuralParameter::PanelWidth, Length(243.75f));
		auto Panelized = properties::bool_::Create();
		Panelized->Value = true;
		Assembly.Properties.Add(EBFStructuralParameter::IsPanelized, Panelized);
		Assembly.UpdatedAt = 1700000000;

		auto Precursor = productPrecursor::Create();
		Precursor->Name = "Stud";
		// A weak reference carries only an id and a type name; no product with this id exists in
		// the tree, and the round trip does not need one.
		Precursor->Product = FBFSchemaWeakRef(Guid("AAAAAAAABBBBBBBBCCCCCCCCDDDDDDDD"), "product");
		Precursor->PrecursorIndex = 2;
		Precursor->Role = EStructuralRole::StructuralWall;
		// Enumerations are set to values other than those a new object writes, where the golden
		// text shows them, so a field that is skipped when reading does not pass unnoticed.
		Precursor->Dimensionality = EDimensionality::Two;
		Assembly.Products.push_back(Precursor);

		auto Overlay = polylineOverlay::Create();
		Overlay->RelativeLocation = FVector(1.5, 2.25, -3.0);
		Overlay->HorizontalAlignment = EHorizontalAlignment::Middle;
		Overlay->VerticalAlignment = EVerticalAlignment::Bottom;
		Overlay->Height = 12.5f;
		Line->Overlay = Overlay;
		return Line;
	}

	template <typename ObjectType>
	std::shared_ptr<ObjectType> Read(const std::string& Text, FBFSchemaReadReport* Report = nullptr)
	{
		// Report may stay null when a test looks only at the values. The cast to ObjectType rests
		// on the "_type" in the text, so each caller's JSON has to name the type it asks for.
		return ReadObjectFromJsonAs<ObjectType>(ParseObject(Text), Report);
	}
}

TEST(BFSchemaJson, NewProjectMatchesTheGoldenText)
{
	// Create makes new ids on each run, so they are replaced by ID1, ID2 and so on in order of
	// appearance before comparing. A field added, moved or renamed in any type a new project holds
	// changes this text.
	EXPECT_EQ(NormaliseIds(ToText(project::Create())), NewProjectGolden);
}

TEST(BFSchemaJson, NewProjectReadsBackCleanAndWritesTheSameText)
{
	const auto Project = project::Create();
	const std::string Text = ToText(Project);
	FBFSchemaReadReport Report;
	const auto Read = ReadObjectFromJson(ParseObject(Text), &Report);
	ASSERT_NE(Read, nullptr);
	EXPECT_EQ(Read->GetTypeName(), "project");
	// Clean means that the reader found each field it expected and could use each value: the
	// fields a new project leaves out of its JSON must not count as missing.
	EXPECT_TRUE(Report.IsClean()) << Report.ToString();
	// Compared without normalising, so the ids themselves have to survive the reading as well as
	// the values and the key order.
	EXPECT_EQ(ToText(Read), Text);
}

TEST(BFSchemaJson, PolylineRoundTripKeepsIdsAndValuesWithVectorsNarrowed)
{
	const auto Line = MakeRichPolyline();
	FBFSchemaReadReport Report;
	// Goes through text and not just through the JSON object, so number formatting and string
	// escaping are part of the round trip.
	const auto Pasted = polyline::FromJsonObject(ParseObject(ToText(Line)), &Report);
	EXPECT_TRUE(Report.IsClean()) << Report.ToString();

	EXPECT_EQ(Pasted->Id, Line->Id);
	ASSERT_EQ(Pasted->Nodes.size(), 3u);
	EXPECT_EQ(Pasted->Nodes[0]->Id, Line->Nodes[0]->Id);
	// Narrowing turns 0.1 into the double 0.10000000149011612, which is what 0.1f widens to. The
	// check against 0.1 two lines down makes sure that the narrowing really took place.
	EXPECT_EQ(Pasted->Nodes[0]->Coords.X, static_cast<double>(0.1f));
	EXPECT_EQ(Pasted->Nodes[0]->Coords.Y, static_cast<double>(0.2f));
	EXPECT_NE(Pasted->Nodes[0]->Coords.X, 0.1);
	EXPECT_EQ(Pasted->Role, EPolylineRole::DeckBoundary);
	EXPECT_EQ(Pasted->Priority, -7);
	ASSERT_NE(Pasted->Overlay, nullptr);
	EXPECT_EQ(Pasted->Overlay->VerticalAlignment, EVerticalAlignment::Bottom);
	ASSERT_NE(Pasted->Assembly, nullptr);
	EXPECT_EQ(Pasted->Assembly->OriginalAssemblyId, Line->Assembly->OriginalAssemblyId);
	EXPECT_FALSE(Pasted->Assembly->ApplicationLabel.has_value());
	EXPECT_EQ(Pasted->Assembly->MaterialLabel, std::optional<std::string>("CLT"));
	ASSERT_EQ(Pasted->Assembly->Properties.Num(), 2);
	// The map hands out its values by a common base type, so the cast succeeds only if the reader
	// created a numeric from the stored type.
	const auto Width = std::dynamic_pointer_cast<properties::numeric>(
		Pasted->Assembly->Properties.FindRef(EBFStructuralParameter::PanelWidth));
	ASSERT_NE(Width, nullptr);
	EXPECT_EQ(Width->Value, 243.75f);
	ASSERT_EQ(Width->Unit.size(), 1u);
	EXPECT_EQ(Width->Unit[0]->NativeUnit, ENativeUnit::Ft);

	// Everything else comes back exactly: with the first node narrowed the two trees write alike.
	Line->Nodes[0]->Coords = FVector2D(static_cast<float>(0.1), static_cast<float>(0.2));
	EXPECT_EQ(ToText(Pasted), ToText(Line));
}

TEST(BFSchemaJson, SelectionKeyRoundTripKeepsItsIds)
{
	auto Key = selectionKey::Create();
	Key->MainObject = Guid("0123456789ABCDEFFEDCBA9876543210");
	// Set to the all-zero id to show that such an id is written and read like any other, not left
	// out as an unset field would be.
	Key->SubObject1 = FGuid();
	const std::string Text = ToText(Key);
	// The all-zero id is not renamed and takes no number, so subObject2, which keeps the id Create
	// gave it, becomes ID3.
	EXPECT_EQ(NormaliseIds(Text),
		R"({"_id":"ID1","_type":"selectionKey","mainObject":"ID2","subObject1":"00000000000000000000000000000000","subObject2":"ID3"})");

	FBFSchemaReadReport Report;
	const auto Pasted = selectionKey::FromJsonObject(ParseObject(Text), &Report);
	EXPECT_TRUE(Report.IsClean()) << Report.ToString();
	EXPECT_EQ(Pasted->Id, Key->Id);
	EXPECT_EQ(Pasted->MainObject, Key->MainObject);
	EXPECT_EQ(Pasted->SubObject1, FGuid());
	EXPECT_EQ(Pasted->SubObject2, Key->SubObject2);
}

TEST(BFSchemaJson, WriterShapes)
{
	auto Metric = metrics::categoryMetric::Create();
	Metric->CostPerUnit = 0.1f;
	Metric->Building = FBFSchemaWeakRef(Guid("0000000100000002000000030000000A"), "building");
	const std::string Text = ToText(Metric);
	// The float is stored as the double nearest the 32-bit value; weak references write the target first.
	EXPECT_NE(Text.find(R"("costPerUnit":0.10000000149011612)"), std::string::npos) << Text;
	// Ids are written as 32 upper-case hex digits without hyphens and with their leading zeros.
	EXPECT_NE(Text.find(R"("building":{"_weakTarget":"0000000100000002000000030000000A","_weakType":"building"})"),
		std::string::npos)
		<< Text;

	auto Image = assets::imageAsset::Create();
	Image->Width = -7;
	Image->PaperWidthCm = 21.0f;
	// A whole float is written without a fraction, 21.0f as 21. Empty strings and empty arrays are
	// still written, while an empty map would be absent.
	EXPECT_EQ(NormaliseIds(ToText(Image)),
		R"({"_id":"ID1","_type":"assets::imageAsset","name":"","url":"","width":-7,"height":0,"paperWidthCm":21,"lines":[]})");
}

TEST(BFSchemaJson, ReadOnlyFieldsAreNeverWrittenButAreRead)
{
	auto Project = project::Create();
	// The read-only members are filled here first. Left empty they could be absent from the text
	// for that reason alone, and the search below would prove nothing about them.
	Project->ProjectDetails = projectDetails::Create();
	Project->Assets.Get<assets::gltfAsset>().Add(assets::gltfAsset::Create());
	Project->Metrics.Get<metrics::productMetric>().Add(metrics::productMetric::Create());
	Project->Library->Providers.Add(provider::Create());
	Project->AppState->DefaultSpaceType = FBFSchemaWeakRef(FGuid::NewGuid(), "spaceType");
	auto Building = building::Create();
	auto KeyPlan = keyPlan::Create();
	KeyPlan->UnderlayImage = referenceUnderlayImage::Create();
	Building->KeyPlans.Add(KeyPlan);
	auto Level = level::Create();
	auto Instance = productInstance::Create();
	// Nested two levels below the building, so the rule is also checked for an object inside a map
	// inside an array.
	Instance->OverrideProperties.Add(EBFStructuralParameter::Area, properties::float_::Create());
	Level->ProductInstances.Add(Instance);
	Building->Levels.push_back(Level);
	Project->BuildingDesigns.Add(Building);
	Project->Site->SiteImage = referenceUnderlayImage::Create();

	const std::string Text = ToText(Project);
	// The names are searched with their quotes in the whole text, so a read-only field written at
	// any depth is found.
	for (const char* Key : {"\"assets\"", "\"library\"", "\"metrics\"", "\"projectDetails\"", "\"lastUsedAssemblies\"",
			 "\"lastUsedReferenceUnderlayImage\"", "\"defaultSpaceType\"", "\"gravitySolverSettings\"",
			 "\"underlayImage\"", "\"overrideProperties\"", "\"siteImage\""})
	{
		EXPECT_EQ(Text.find(Key), std::string::npos) << Key;
	}
	// The owners of the nested read-only fields must be present. Without the building and its
	// product instances, "underlayImage" and "overrideProperties" would be missing for the wrong
	// reason.
	EXPECT_NE(Text.find("\"buildingDesigns\""), std::string::npos);
	EXPECT_NE(Text.find("\"productInstances\""), std::string::npos);

	// The same read-only fields now come from stored text and have to be taken in. The text also
	// puts "_type" before "_id" and "_weakType" before "_weakTarget", the reverse of the writer,
	// so key order must not matter to the reader.
	const std::string Stored = R"({"_type":"project","_id":"0123456789ABCDEFFEDCBA9876543210",)"
							   R"("projectDetails":{"_type":"projectDetails","name":"Harbour","status":"construction DOCUMENTATION",)"
							   R"("budgetCategory":"Luxury","typologies":["office","Hotel","shed"]},)"
							   R"("library":{"_type":"library","providers":{"11111111222222223333333344444444":)"
							   R"({"_type":"provider","_id":"11111111222222223333333344444444","name":"Mill"}}},)"
							   R"("appState":{"_type":"appState","defaultSpaceType":{"_weakType":"spaceType",)"
							   R"("_weakTarget":"AAAAAAAABBBBBBBBCCCCCCCCDDDDDDDD"}}})";
	// ReadObjectFromJson picks the type from "_type" and returns the base pointer. The static cast
	// is unchecked and right only because the text says "project".
	const auto Read = std::static_pointer_cast<project>(ReadObjectFromJson(ParseObject(Stored)));
	ASSERT_NE(Read, nullptr);
	ASSERT_NE(Read->ProjectDetails, nullptr);
	EXPECT_EQ(Read->ProjectDetails->Name, "Harbour");
	EXPECT_EQ(Read->ProjectDetails->Status, EProjectStatus::ConstructionDocumentation);
	EXPECT_EQ(Read->ProjectDetails->BudgetCategory, EBudgetCategory::Luxury);
	// An unknown entry keeps its place in the array and takes the fallback value: "shed" becomes
	// Residential, and the list still has three entries.
	EXPECT_EQ(Read->ProjectDetails->Typologies,
		(std::vector<ETypology>{ETypology::Office, ETypology::Hotel, ETypology::Residential}));
	ASSERT_NE(Read->Library, nullptr);
	EXPECT_EQ(Read->Library->Providers.Find(Guid("11111111222222223333333344444444"))->Name, "Mill");
	EXPECT_EQ(Read->AppState->DefaultSpaceType.Target, Guid("AAAAAAAABBBBBBBBCCCCCCCCDDDDDDDD"));
	EXPECT_EQ(Read->AppState->DefaultSpaceType.Type, "spaceType");
}

TEST(BFSchemaJson, TypedMapsShareOneKey)
{
	auto Canvas = designCanvas::Create();
	// Each item type has its own container in memory, but all of them are written under the one
	// key "canvasItems": 2 building placements and 1 site placement give 3 entries.
	Canvas->CanvasItems.Get<buildingPlacement>().Add(buildingPlacement::Create());
	Canvas->CanvasItems.Get<buildingPlacement>().Add(buildingPlacement::Create());
	Canvas->CanvasItems.Get<sitePlacement>().Add(sitePlacement::Create());
	const auto Json = ToJsonObject(Canvas);
	std::shared_ptr<FJsonObject> Items;
	ASSERT_TRUE(Json->TryGetObjectField("canvasItems", Items));
	EXPECT_EQ(Items->Num(), 3);

	// Entries in mixed order and letter case each go to the container of their own type.
	const std::string Text = R"({"_type":"designCanvas","_id":"0123456789ABCDEFFEDCBA9876543210","name":"",)"
							 R"("canvasItems":{)"
							 R"("A0000000000000000000000000000001":{"_type":"SITEPLACEMENT","_id":"A0000000000000000000000000000001"},)"
							 R"("A0000000000000000000000000000002":{"_type":"buildingPlacement","_id":"A0000000000000000000000000000002"},)"
							 R"("A0000000000000000000000000000003":{"_type":"BuildingPlacement","_id":"A0000000000000000000000000000003"}}})";
	// On reading, the "_type" of each entry picks the container, so "SITEPLACEMENT" goes to the
	// site placements, though it comes first and in other letters.
	const auto Read = ReadObjectFromJsonAs<designCanvas>(ParseObject(Text));
	EXPECT_EQ(Read->CanvasItems.Get<buildingPlacement>().Num(), 2);
	EXPECT_EQ(Read->CanvasItems.Get<sitePlacement>().Num(), 1);
	EXPECT_NE(Read->CanvasItems.Get<sitePlacement>().Find(Guid("A0000000000000000000000000000001")), nullptr);
}

TEST(BFSchemaJson, VariantsReadByTheirStoredType)
{
	using namespace gravitySolver;
	FBFSchemaReadReport Report;
	// In memory a variant has one member for each type it allows, and the stored "_type" decides
	// which one is filled. The name is matched without regard to case, as the outer filter's odd
	// spelling shows.
	const auto Group = Read<groupFireConditions>(
		R"({"_type":"gravitySolver::groupFireConditions","_id":"0123456789ABCDEFFEDCBA9876543210",)"
		R"("elementFilter":{"_type":"GRAVITYSOLVER::BASEELEMENTFILTERORoperation","_id":"A0000000000000000000000000000001",)"
		R"("conditions":[)"
		R"({"_type":"gravitySolver::baseElementFilterRoleCondition","_id":"A0000000000000000000000000000002","value":"Column"},)"
		R"({"_type":"gravitySolver::baseElementFilterLevelNumberCondition","_id":"A0000000000000000000000000000003","value":3},)"
		R"({"_type":"gravitySolver::baseElementFilterRoleCondition","_id":"A0000000000000000000000000000004","value":"wall"}]},)"
		R"("fireCondition":{"_type":"gravitySolver::fireCondition","_id":"A0000000000000000000000000000005",)"
		R"("durationMinutes":90,"exposedFaces":["w-","x","D+"]}})",
		&Report);

	const FElementFilter& Filter = Group->ElementFilter;
	// Asserted because the conditions are read through this pointer below. The five checks after
	// it make sure that the object was not also placed in another alternative.
	ASSERT_NE(Filter.Get<baseElementFilterOrOperation>(), nullptr);
	EXPECT_EQ(Filter.Get<baseElementFilterAndOperation>(), nullptr);
	EXPECT_EQ(Filter.Get<baseElementFilterNotOperation>(), nullptr);
	EXPECT_EQ(Filter.Get<baseElementFilterRoleCondition>(), nullptr);
	EXPECT_EQ(Filter.Get<baseElementFilterLevelNumberCondition>(), nullptr);
	EXPECT_EQ(Filter.Get<baseElementFilterTestMaterialCondition>(), nullptr);

	const FElementFilterConditions& Conditions = Filter.Get<baseElementFilterOrOperation>()->Conditions;
	// An array of variants is split by type. The two role conditions keep their order, Column
	// before Wall, and the level condition that stood between them goes to an array of its own.
	ASSERT_EQ(Conditions.Get<baseElementFilterRoleCondition>().size(), 2u);
	EXPECT_EQ(Conditions.Get<baseElementFilterRoleCondition>()[0]->Value, EFilterElementRole::Column);
	EXPECT_EQ(Conditions.Get<baseElementFilterRoleCondition>()[1]->Value, EFilterElementRole::Wall);
	ASSERT_EQ(Conditions.Get<baseElementFilterLevelNumberCondition>().size(), 1u);
	EXPECT_EQ(Conditions.Get<baseElementFilterLevelNumberCondition>()[0]->Value, 3);
	EXPECT_TRUE(Conditions.Get<baseElementFilterAndOperation>().empty());

	ASSERT_NE(Group->FireCondition, nullptr);
	// "w-" matches in spite of its case. "x" is unknown and becomes the fallback DPlus, so the
	// first DPlus comes from "x" and the second from "D+".
	EXPECT_EQ(Group->FireCondition->ExposedFaces,
		(std::vector<EExposedFace>{EExposedFace::WMinus, EExposedFace::DPlus, EExposedFace::DPlus}));
	// The fallback cannot be told from a real "D+" in the values, so the report is where the loss
	// shows. Its path runs from the object that was read, with nested names joined by dots.
	EXPECT_TRUE(Report.Contains(EBFSchemaReadIssue::UnknownEnumValue, "fireCondition.exposedFaces")) << Report.ToString();

	// A stored filter of none of the six types leaves every alternative unset.
	const auto Other = Read<groupSelfWeight>(R"({"_type":"gravitySolver::groupSelfWeight","elementFilter":)"
											 R"({"_type":"gravitySolver::checkOptions","_id":"A0000000000000000000000000000006"}})");
	EXPECT_TRUE(Other->ElementFilter.IsEmpty());
}

TEST(BFSchemaJson, OptionalsFollowThePresenceOfTheirKey)
{
	auto Collection = collection::Create();
	EXPECT_EQ(ToText(Collection).find("sortPriority"), std::string::npos);
	EXPECT_EQ(ToText(Collection).find("materialLabel"), std::string::npos);
	// Zero is a value like any other: what decides whether the key is written is that the optional
	// is set, not what it holds.
	Collection->SortPriority = 0;
	EXPECT_NE(ToText(Collection).find(R"("sortPriority":0)"), std::string::npos);

	const auto Unset = Read<collection>(R"({"_type":"collection"})");
	EXPECT_FALSE(Unset->SortPriority.has_value());
	// The same rule when reading. A key with 0 or "" gives a set optional, which differs from the
	// unset one above even though both values look empty.
	const auto Set = Read<collection>(R"({"_type":"collection","sortPriority":0,"materialLabel":""})");
	EXPECT_EQ(Set->SortPriority, std::optional<int32>(0));
	EXPECT_EQ(Set->MaterialLabel, std::optional<std::string>(""));
	// A GUID with hyphens is accepted as well and equals the form of 32 plain digits.
	const auto Assembly = Read<productAssembly>(
		R"({"_type":"productAssembly","originalAssemblyId":"01234567-89AB-CDEF-FEDC-BA9876543210"})");
	EXPECT_EQ(Assembly->OriginalAssemblyId, std::optional<FGuid>(Guid("0123456789ABCDEFFEDCBA9876543210")));
}

TEST(BFSchemaJson, ReaderFieldRules)
{
	FBFSchemaReadReport Report;
	// One object with many faulty fields: a bad value costs only itself, the reading goes on, and
	// each fault is reported under its own path.
	const auto Instance = Read<productInstance>(
		R"({"_type":"productInstance","displayOffset":[0.1,0.2,0.3],"forwardVector":[1,2],)"
		R"("logicalPositions":[[1,2,3],[4,5],[6,7,8]],"precursorIndex":"5","signatureSuffix":-2.9,)"
		R"("additionalLevelIds":["0123456789ABCDEFFEDCBA9876543210","nope"],)"
		R"("mates":[{"_weakType":"productInstance","_weakTarget":"A0000000000000000000000000000001"},7,{"_weakTarget":""}]})",
		&Report);
	// Each component is narrowed to single precision by itself, so the expected values take the
	// same way through float.
	EXPECT_EQ(Instance->DisplayOffset,
		FVector(static_cast<float>(0.1), static_cast<float>(0.2), static_cast<float>(0.3)));
	// A vector of the wrong length keeps what the member held.
	EXPECT_EQ(Instance->ForwardVector, FVector(0.0, 0.0, 0.0));
	EXPECT_TRUE(Report.Contains(EBFSchemaReadIssue::WrongLength, "forwardVector"));
	// An element of the wrong length is dropped, not zeroed: [4,5] goes, and [6,7,8] moves from
	// place 2 to place 1. The reported index is the place in the JSON, not in the result.
	ASSERT_EQ(Instance->LogicalPositions.size(), 2u);
	EXPECT_EQ(Instance->LogicalPositions[1], FVector(6.0, 7.0, 8.0));
	EXPECT_TRUE(Report.Contains(EBFSchemaReadIssue::WrongLength, "logicalPositions[1]"));
	// Text is not converted for an integer field: "5" is refused and the member keeps its 0.
	EXPECT_EQ(Instance->PrecursorIndex, 0);
	EXPECT_TRUE(Report.Contains(EBFSchemaReadIssue::WrongKind, "precursorIndex"));
	// Fractions are cut off towards zero, so -2.9 gives -2, where rounding down would give -3.
	EXPECT_EQ(Instance->SignatureSuffix, -2);
	// An unreadable id keeps its place as the all-zero id, unlike the vector dropped above, so the
	// positions in this array still match the JSON.
	ASSERT_EQ(Instance->AdditionalLevelIds.size(), 2u);
	EXPECT_EQ(Instance->AdditionalLevelIds[1], FGuid());
	EXPECT_TRUE(Report.Contains(EBFSchemaReadIssue::InvalidGuid, "additionalLevelIds[1]"));
	// The plain number 7 is no reference and is dropped. The third entry is an object with an
	// empty target, so it is kept as an unset reference and ends up at place 1.
	ASSERT_EQ(Instance->Mates.size(), 2u);
	EXPECT_EQ(Instance->Mates[0].Type, "productInstance");
	EXPECT_FALSE(Instance->Mates[1].IsSet());
	EXPECT_TRUE(Report.Contains(EBFSchemaReadIssue::WrongKind, "mates[1]"));
	// Fields the JSON does not hold: the zero vector, the identity quaternion.
	EXPECT_EQ(Instance->UpVector, FVector(0.0, 0.0, 0.0));
	// A missing field is reported, yet the member keeps the value it was created with.
	EXPECT_TRUE(Report.Contains(EBFSchemaReadIssue::MissingField, "upVector"));
	const auto Transform = Read<transform>(R"({"_type":"transform"})");
	EXPECT_EQ(Transform->Rotation.W, 1.0);

	// In an array of strings a number and a boolean are taken as their text, 5 as "5" and true as
	// "true". The conversion does not go the other way, as precursorIndex shows above.
	const auto Layers = Read<properties::multiEnum>(R"({"_type":"properties::multiEnum","values":["a",5,true,null,"b"]})");
	EXPECT_EQ(Layers->Values, (std::vector<std::string>{"a", "5", "true"}));
}
