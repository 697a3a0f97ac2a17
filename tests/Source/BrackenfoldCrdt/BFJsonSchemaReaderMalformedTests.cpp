// JSON that does not fit the schema (the clipboard is anyone's text, the page a peer): every case
// reads to defaults with the issue reported, and nothing is dereferenced that is not there.
#include "BFSchemaTestUtils.h"

#include "Source/BrackenfoldCrdt/Public/Schema/BFJsonSchemaReader.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"

#include <gtest/gtest.h>

using namespace BFSchema;
using namespace BFSchemaTest;

namespace
{
	// The id of the outer polyline in the table below. The cases on cycles by id give it to a
	// nested object as well, which makes that object look like its own ancestor.
	constexpr const char* LineId = "0123456789ABCDEFFEDCBA9876543210";

	// The comma is added only when there are fields, since a trailing one would make the text
	// invalid JSON and the test would no longer reach the reader.
	std::string PolylineWith(const std::string& Fields)
	{
		return std::string(R"({"_type":"polyline","_id":")") + LineId + "\"" + (Fields.empty() ? "" : ",") + Fields + "}";
	}
}

TEST(BFJsonSchemaReaderMalformed, EachCaseGivesDefaultsAndItsReport)
{
	struct FCase
	{
		const char* Name;
		std::string Fields;
		// Looked up with Contains, so a case may raise other issues too. The unknown-parameter
		// case does: "edgeGap" there is a number where an object belongs.
		EBFSchemaReadIssue Issue;
		// Dotted from the root, with array positions in brackets. The index is the one in the
		// JSON, not in the result: in [1, node] the bad element is nodes[0], although the node
		// that survives becomes element 0 of Nodes.
		std::string Path;
		// What must hold of the polyline read.
		bool (*Check)(const polyline&);
	};
	// Unreadable values fall into three groups. A value of the wrong kind leaves the field's
	// default, a number out of range is clamped to the nearest limit (1e12 becomes 2147483647),
	// and an unreadable array element is dropped while its neighbours stay. The checks are lambdas
	// without captures, because only those convert to the plain function pointer in FCase.
	const FCase Cases[] = {
		{"nodes not an array", R"("nodes":"abc")", EBFSchemaReadIssue::WrongKind, "nodes",
			[](const polyline& P) { return P.Nodes.empty(); }},
		{"node element not an object", R"("nodes":[1,{"_type":"node","coords":[1,2]}])", EBFSchemaReadIssue::WrongKind,
			"nodes[0]", [](const polyline& P) { return P.Nodes.size() == 1 && P.Nodes[0]->Coords == FVector2D(1, 2); }},
		{"node without _type", R"("nodes":[{"coords":[1,2]}])", EBFSchemaReadIssue::MissingType, "nodes[0]",
			[](const polyline& P) { return P.Nodes.empty(); }},
		{"node of an unknown type", R"("nodes":[{"_type":"vertex"}])", EBFSchemaReadIssue::UnknownType, "nodes[0]",
			[](const polyline& P) { return P.Nodes.empty(); }},
		{"node of another schema type", R"("nodes":[{"_type":"edgeLoop"}])", EBFSchemaReadIssue::UnexpectedType, "nodes",
			[](const polyline& P) { return P.Nodes.empty(); }},
		{"integer as a string", R"("priority":"5")", EBFSchemaReadIssue::WrongKind, "priority",
			[](const polyline& P) { return P.Priority == 0; }},
		{"integer beyond int32", R"("priority":1e12)", EBFSchemaReadIssue::NumberOutOfRange, "priority",
			[](const polyline& P) { return P.Priority == 2147483647; }},
		{"boolean as a number", R"("isClosed":1)", EBFSchemaReadIssue::WrongKind, "isClosed",
			[](const polyline& P) { return !P.bIsClosed; }},
		{"unknown enum", R"("role":"zigzag")", EBFSchemaReadIssue::UnknownEnumValue, "role",
			[](const polyline& P) { return P.Role == EPolylineRole::Bay; }},
		{"enum as a number", R"("role":3)", EBFSchemaReadIssue::WrongKind, "role",
			[](const polyline& P) { return P.Role == EPolylineRole::Bay; }},
		{"nested object of the wrong type", R"("assembly":{"_type":"node"})", EBFSchemaReadIssue::UnexpectedType,
			"assembly", [](const polyline& P) { return P.Assembly == nullptr; }},
		{"nested object not an object", R"("overlay":[])", EBFSchemaReadIssue::WrongKind, "overlay",
			[](const polyline& P) { return P.Overlay == nullptr; }},
		{"nested object without _type", R"("overlay":{"height":3})", EBFSchemaReadIssue::MissingType, "overlay",
			[](const polyline& P) { return P.Overlay == nullptr; }},
		{"vector too short", R"("pointHeading":[1])", EBFSchemaReadIssue::WrongLength, "pointHeading",
			[](const polyline& P) { return P.PointHeading == FVector2D(0, 0); }},
		{"vector of strings", R"("pointHeading":["1","2"])", EBFSchemaReadIssue::WrongKind, "pointHeading",
			[](const polyline& P) { return P.PointHeading == FVector2D(0, 0); }},
		{"float beyond float range", R"("overlay":{"_type":"polylineOverlay","height":1e300})",
			EBFSchemaReadIssue::NumberOutOfRange, "overlay.height",
			[](const polyline& P) { return P.Overlay && P.Overlay->Height == std::numeric_limits<float>::max(); }},
		{"id that is no GUID", R"("nodes":[{"_type":"node","_id":"not-a-guid"}])", EBFSchemaReadIssue::InvalidGuid,
			"nodes[0]._id", [](const polyline& P) { return P.Nodes.size() == 1 && P.Nodes[0]->Id.IsValid(); }},
		{"unknown parameter and a parameter that is no object",
			R"("assembly":{"_type":"productAssembly","properties":{"bogus":{"_type":"properties::int"},"edgeGap":5,)"
			R"("PANELWIDTH":{"_type":"properties::int","value":4}}})",
			EBFSchemaReadIssue::UnknownParameter, "assembly.properties.bogus",
			[](const polyline& P)
			{
				// Of the three entries one remains: "bogus" names no parameter and "edgeGap" is no
				// object. "PANELWIDTH" is accepted, so parameter names are matched without regard
				// to case.
				return P.Assembly && P.Assembly->Properties.Num() == 1
					&& P.Assembly->Properties.Contains(EBFStructuralParameter::PanelWidth);
			}},
		{"weak reference with a target that is no string",
			R"("assembly":{"_type":"productAssembly","provider":{"_weakTarget":7,"_weakType":"provider"}})",
			EBFSchemaReadIssue::WrongKind, "assembly.provider._weakTarget",
			[](const polyline& P) { return P.Assembly && !P.Assembly->Provider.Target.IsValid(); }},
		{"object map entry of an unknown type",
			R"("assembly":{"_type":"productAssembly","products":[{"_type":"productPrecursor","properties":)"
			R"({"area":{"_type":"properties::nothing"}}}]})",
			EBFSchemaReadIssue::UnknownType, "assembly.products[0].properties.area",
			[](const polyline& P) { return P.Assembly && P.Assembly->Products.size() == 1; }},
		{"cycle by id", std::string(R"("overlay":{"_type":"polylineOverlay","_id":")") + LineId + "\"}",
			EBFSchemaReadIssue::CycleById, "overlay", [](const polyline& P) { return P.Overlay == nullptr; }},
		{"cycle by id further down",
			std::string(R"("assembly":{"_type":"productAssembly","products":[{"_type":"productPrecursor","_id":")") + LineId
				+ "\"}]}",
			EBFSchemaReadIssue::CycleById, "assembly.products[0]",
			[](const polyline& P) { return P.Assembly && P.Assembly->Products.empty(); }},
	};

	for (const FCase& Case : Cases)
	{
		const std::shared_ptr<FJsonObject> Json = ParseObject(PolylineWith(Case.Fields));
		// Makes sure the case is well-formed JSON. Without this a typo in a row would hand the
		// reader null, which also gives defaults, and some checks would pass for the wrong reason.
		ASSERT_NE(Json, nullptr) << Case.Name;
		FBFSchemaReadReport Report;
		const auto Line = polyline::FromJsonObject(Json, &Report);
		ASSERT_NE(Line, nullptr) << Case.Name;
		EXPECT_TRUE(Report.Contains(Case.Issue, Case.Path)) << Case.Name << "\n" << Report.ToString();
		EXPECT_TRUE(Case.Check(*Line)) << Case.Name;
		// The outer id has to survive every case: one bad field must not cost the object its other
		// fields.
		EXPECT_EQ(Line->Id, Guid(LineId)) << Case.Name;
	}
}

TEST(BFJsonSchemaReaderMalformed, RootsThatCannotBeRead)
{
	// Shared by the three roots below. Each fails with a different issue, so an earlier entry
	// cannot satisfy a later check.
	FBFSchemaReadReport Report;
	EXPECT_EQ(ReadObjectFromJson(ParseObject(R"({"_id":"0123456789ABCDEFFEDCBA9876543210"})"), &Report), nullptr);
	EXPECT_TRUE(Report.Contains(EBFSchemaReadIssue::MissingType, ""));
	EXPECT_EQ(ReadObjectFromJson(ParseObject(R"({"_type":"bogus"})"), &Report), nullptr);
	EXPECT_TRUE(Report.Contains(EBFSchemaReadIssue::UnknownType, ""));
	EXPECT_EQ(ReadObjectFromJson(ParseObject("[1,2]"), &Report), nullptr);
	EXPECT_TRUE(Report.Contains(EBFSchemaReadIssue::NotAnObject, ""));

	// Read as a polyline regardless: defaults, and the reasons.
	FBFSchemaReadReport NullReport;
	// Unlike ReadObjectFromJson, which returns null for a root it cannot read, reading through a
	// named type gives an object even from null.
	const auto FromNull = polyline::FromJsonObject(nullptr, &NullReport);
	ASSERT_NE(FromNull, nullptr);
	// A default polyline has an assembly. In the table above the same field is null after a nested
	// object of the wrong type, so a field that is present but unreadable replaces the default,
	// while absent JSON leaves it alone.
	EXPECT_NE(FromNull->Assembly, nullptr);
	EXPECT_TRUE(NullReport.Contains(EBFSchemaReadIssue::NotAnObject));

	FBFSchemaReadReport KeyReport;
	// The wrong _type is reported at the root, yet reading goes on as a selectionKey, which is why
	// issues with single fields are expected as well.
	const auto Key = selectionKey::FromJsonObject(ParseObject(R"({"_type":"polyline","mainObject":false})"), &KeyReport);
	EXPECT_EQ(Key->MainObject, FGuid());
	EXPECT_TRUE(KeyReport.Contains(EBFSchemaReadIssue::UnexpectedType, ""));
	EXPECT_TRUE(KeyReport.Contains(EBFSchemaReadIssue::WrongKind, "mainObject"));
	EXPECT_TRUE(KeyReport.Contains(EBFSchemaReadIssue::MissingField, "subObject1"));

	// Without a report the reader still reads.
	EXPECT_NE(polyline::FromJsonObject(ParseObject(R"({"nodes":7})")), nullptr);
}

TEST(BFJsonSchemaReaderMalformed, ObjectThatContainsItself)
{
	// Here the very same JSON object appears inside itself, once directly as the overlay and once
	// two levels down in the assembly's products. The cycle cases in the table use separate
	// objects that only share an id; this one must be reported as a cycle by reference.
	const std::shared_ptr<FJsonObject> Json = ParseObject(PolylineWith(""));
	Json->SetObjectField("overlay", Json);
	auto Assembly = ParseObject(R"({"_type":"productAssembly"})");
	Assembly->SetArrayField("products", {std::make_shared<FJsonValueObject>(Json)});
	Json->SetObjectField("assembly", Assembly);

	FBFSchemaReadReport Report;
	const auto Line = polyline::FromJsonObject(Json, &Report);
	EXPECT_EQ(Line->Overlay, nullptr);
	ASSERT_NE(Line->Assembly, nullptr);
	EXPECT_TRUE(Line->Assembly->Products.empty());
	EXPECT_TRUE(Report.Contains(EBFSchemaReadIssue::CycleByReference, "overlay")) << Report.ToString();
	EXPECT_TRUE(Report.Contains(EBFSchemaReadIssue::CycleByReference, "assembly.products[0]")) << Report.ToString();

	// The JSON's own cycle is the test's to break.
	Json->RemoveField("overlay");
	// Both links have to go. Each holds a shared_ptr that leads back to Json, so either one left
	// in place would keep the count above zero and the objects would never be freed.
	Json->RemoveField("assembly");
}

TEST(BFJsonSchemaReaderMalformed, NestingBeyondTheDepthLimitStops)
{
	// A chain of not-operations deeper than any text the JSON reader accepts, built in memory.
	const std::shared_ptr<FJsonObject> Root = ParseObject(R"({"_type":"gravitySolver::groupSelfWeight"})");
	std::shared_ptr<FJsonObject> Outer = Root;
	const char* Key = "elementFilter";
	// Three times the limit, so the reader has to stop well inside the chain and not at its
	// natural end.
	for (int32 Depth = 0; Depth < 3 * FBFJsonSchemaReader::MaxObjectDepth; ++Depth)
	{
		auto Inner = ParseObject(R"({"_type":"gravitySolver::baseElementFilterNotOperation"})");
		// The group holds its filter as a single object, while a not-operation holds its operands
		// in an array, so only the first link is set as an object field.
		if (Depth == 0)
		{
			Outer->SetObjectField(Key, Inner);
		}
		else
		{
			Outer->SetArrayField("conditions", {std::make_shared<FJsonValueObject>(Inner)});
		}
		Outer = Inner;
	}

	FBFSchemaReadReport Report;
	// Reaching the limit does not discard what was read above it: the group is still returned,
	// with its chain cut short.
	const auto Group = ReadObjectFromJsonAs<gravitySolver::groupSelfWeight>(Root, &Report);
	EXPECT_TRUE(Report.Contains(EBFSchemaReadIssue::TooDeep));
	int32 Depth = 0;
	// Follows the first condition of each not-operation. The test for an empty list comes before
	// the [0], and the null it yields ends the loop where the reader stopped.
	for (auto Not = Group->ElementFilter.Get<gravitySolver::baseElementFilterNotOperation>(); Not;
		 Not = Not->Conditions.Get<gravitySolver::baseElementFilterNotOperation>().empty()
			 ? nullptr
			 : Not->Conditions.Get<gravitySolver::baseElementFilterNotOperation>()[0])
	{
		++Depth;
	}
	// The group at the root uses one level itself, so a limit of N leaves N - 1 not-operations
	// below it.
	EXPECT_EQ(Depth, FBFJsonSchemaReader::MaxObjectDepth - 1);
}

TEST(BFJsonSchemaReaderMalformed, ObjectMapsSkipWhatTheyCannotRead)
{
	FBFSchemaReadReport Report;
	// Five entries with one fault each in the second, third and fourth. The fifth writes its type
	// in capitals and is still read, so type names are matched without regard to case.
	const auto Plan = ReadObjectFromJsonAs<keyPlan>(
		ParseObject(R"({"_type":"keyPlan","canvasItems":{)"
					R"("A0000000000000000000000000000001":{"_type":"polyline","_id":"A0000000000000000000000000000001"},)"
					R"("A0000000000000000000000000000002":{"_type":"wobble"},)"
					R"("A0000000000000000000000000000003":"text",)"
					R"("A0000000000000000000000000000004":{"_type":"node","_id":"A0000000000000000000000000000004"},)"
					R"("A0000000000000000000000000000005":{"_type":"POLYLINE","_id":"A0000000000000000000000000000005"}},)"
					R"("spaces":[]})"),
		&Report);
	// The entries ending in 1 and 5 are kept; a bad entry is left out without stopping those after
	// it.
	EXPECT_EQ(Plan->CanvasItems.Num(), 2);
	EXPECT_TRUE(Report.Contains(EBFSchemaReadIssue::UnknownType, "canvasItems.A0000000000000000000000000000002"));
	EXPECT_TRUE(Report.Contains(EBFSchemaReadIssue::WrongKind, "canvasItems.A0000000000000000000000000000003"));
	// A node is a known type but not one this map accepts, hence UnexpectedType where "wobble"
	// gave UnknownType.
	EXPECT_TRUE(Report.Contains(EBFSchemaReadIssue::UnexpectedType, "canvasItems.A0000000000000000000000000000004"));
	// An array where a map belongs is reported against the field itself, and the canvas items read
	// beside it are unaffected.
	EXPECT_TRUE(Report.Contains(EBFSchemaReadIssue::WrongKind, "spaces"));
}
