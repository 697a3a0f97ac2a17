/*
 * Checks the links between structural elements: for pairs of points, lines and polygons, which
 * interface points each side gets and which errors and reports come with them. Small builders make
 * an element from its corner points, and NodeOf wraps it in a node that points back at the
 * caller's element, so elements must outlive the graph that links them. Results are turned into
 * text by Describe and DebugMessages and compared with literal expectations. Later tests cover
 * single geometry routines, repeated offers of one pair and pairs with equal hashes. The last one
 * builds random floors and compares the graph's bulk linking with a plain reference loop over the
 * same nodes.
 */
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFConnectedInstanceNode.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFStructuralElementGraph.h"
#include "Source/BrackenfoldFeatureFlags/BFScopedFeatureFlags.h"
#include "tests/Source/Brackenfold/Gravity/GravityTestSupport.h"
#include "tests/Support/RecordedReports.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>

using namespace BF::BuildingAnalysis;

namespace
{
// Physical and logical positions start out equal; a test that needs them apart overwrites
// PhysicalPositions afterwards. The physical copy has to be taken before Logical is moved from. Up
// stays the zero vector for points, beams and the sloped panels, which give no normal.
FBFProductInstance Element(std::vector<FVector> Logical, FVector Up = FVector(0, 0, 0))
{
	FBFProductInstance Instance;
	Instance.InstanceId = FGuid::NewGuid();
	Instance.PhysicalPositions = Logical;
	Instance.SetLogicalPositions(std::move(Logical));
	Instance.UpVector = Up;
	return Instance;
}

FBFProductInstance Beam(const FVector& A, const FVector& B)
{
	return Element({A, B});
}

// A vertical wall in the plane y = Y from X0 to X1 and from Z0 to Z1.
FBFProductInstance Wall(double X0, double X1, double Y, double Z0, double Z1)
{
	return Element({FVector(X0, Y, Z0), FVector(X1, Y, Z0), FVector(X1, Y, Z1), FVector(X0, Y, Z1)}, FVector(0, 1, 0));
}

// With X0 < X1 and Y0 < Y1 the corners run counter-clockwise seen from above, which agrees with
// the +Z up vector.
FBFProductInstance Floor(double X0, double Y0, double X1, double Y1, double Z)
{
	return Element({FVector(X0, Y0, Z), FVector(X1, Y0, Z), FVector(X1, Y1, Z), FVector(X0, Y1, Z)}, FVector(0, 0, 1));
}

// The node keeps the address of Instance, not a copy. The non-const reference keeps temporaries
// out, and the caller's variable must stay in place for as long as links made from the node are
// read.
FConnectedInstanceNode NodeOf(FBFProductInstance& Instance)
{
	FConnectedInstanceNode Node;
	Node.Instance = &Instance;
	Node.InstanceId = Instance.InstanceId;
	return Node;
}

// Interface points as sorted text, so that the order of a segment's ends does not matter.
std::string Describe(const std::vector<FStructuralElementInterface>& Interfaces)
{
	std::string Text;
	for (const FStructuralElementInterface& Interface : Interfaces)
	{
		std::vector<std::string> Points;
		for (const FVector& Point : Interface.Points)
		{
			char Buffer[96];
			// Rounding to a thousandth hides floating-point noise. Adding 0.0 turns a negative
			// zero into a plain one: -0.0004 rounds to -0, which would otherwise print as "-0" and
			// fail the text comparison.
			std::snprintf(Buffer, sizeof(Buffer), "(%g %g %g)", std::round(Point.X * 1000) / 1000 + 0.0, std::round(Point.Y * 1000) / 1000 + 0.0,
				std::round(Point.Z * 1000) / 1000 + 0.0);
			Points.push_back(Buffer);
		}
		// The order is that of the text, not of the numbers, so expected strings must list their
		// points in text order. The interfaces themselves keep the order they have in the link.
		std::sort(Points.begin(), Points.end());
		// The brackets are written even for an interface that has no points, so "[]" means one
		// empty interface, while an empty string means no interfaces at all.
		Text += "[";
		for (const std::string& Point : Points)
		{
			Text += Point;
		}
		Text += "]";
	}
	return Text;
}

// Each entry is the error code, a space and the debug text. An error without debug text still
// gives an entry, so the number of errors is compared too.
std::vector<std::string> DebugMessages(const FBFPipelineErrorList& Errors)
{
	std::vector<std::string> Messages;
	for (const FBFPipelineError& Error : GravityTest::AllErrors(Errors))
	{
		Messages.push_back(std::to_string(Error.Code) + " " + Error.DebugMessage.value_or(""));
	}
	return Messages;
}

// The debug text of a link error of the graph's source.
std::string LinkError(int32 Line, const std::string& Function, const std::string& Text)
{
	// The leading 17 is the error code as DebugMessages prints it. The source line is part of the
	// expected text, so moving the reporting statements within the graph's source means updating
	// the numbers passed in here.
	return "17 Brackenfold\\Frameworks\\PlanAnalysisPipeline\\DataBlock\\DataStructures\\Gravity\\BFStructuralElementGraph(" + std::to_string(Line)
		+ ") [BF::BuildingAnalysis::FStructuralElementLink::" + Function + "]: " + Text;
}

// One row of the pair table. A is offered first and becomes the link's A side; ExpectedA and
// ExpectedB are in the format of Describe. The workaround flag comes last with a default so that
// rows can leave it out.
struct FLinkCase
{
	std::string Name;
	FBFProductInstance A;
	FBFProductInstance B;
	std::string ExpectedA;
	std::string ExpectedB;
	std::vector<std::string> Errors;
	bool bTakedownWorkaround = true;
};

const std::string NoCoplanarCrossing = "Unable to find a segment intersection for two nonparallel coplanar segments";
}

TEST(StructuralElementLinks, InterfacesOfEachPairOfKinds)
{
	FBFProductInstance Connector = Element({FVector(50, 0, 0)});
	FBFProductInstance Carrier = Beam(FVector(0, 0, 0), FVector(100, 0, 0));
	// The physical line lies 10 below the logical one. The expected (50 0 -10) thus shows that the
	// carrier's interface is on its physical line, while the connector keeps its own point (50 0
	// 0).
	Carrier.PhysicalPositions = {FVector(0, 0, -10), FVector(100, 0, -10)};
	// In plan these two cross at (50, 0), but they are 10 apart in height. Each side is expected
	// to keep its own height, giving Z 0 for A and Z 10 for B.
	FBFProductInstance SkewA = Beam(FVector(0, 0, 0), FVector(100, 0, 0));
	FBFProductInstance SkewB = Beam(FVector(50, -50, 10), FVector(50, 50, 10));

	// Several rows work as pairs. The first two offer the same elements in swapped order, so their
	// expectations swap as well. The deck at Z 300 over a wall ending at 290 appears twice: with
	// the takedown workaround both sides get a segment from X 100 to 300 at their own height,
	// without it there is no interface, as the wall never reaches the deck's plane. For the
	// coplanar walls, the shared edge at X 100 runs from 297, where the upper wall starts, to 300,
	// where the lower one ends.
	const std::vector<FLinkCase> Cases = {
		{"point on a line", Connector, Carrier, "[(50 0 0)]", "[(50 0 -10)]", {}},
		{"line under a point", Carrier, Connector, "[(50 0 -10)]", "[(50 0 0)]", {}},
		{"point on a floor", Element({FVector(50, 60, 5)}), Floor(0, 0, 100, 100, 0), "[(50 60 5)]", "[(50 60 0)]", {}},
		{"collinear beams end to end", Beam(FVector(0, 0, 0), FVector(100, 0, 0)), Beam(FVector(100, 0, 0), FVector(200, 0, 0)), "[(100 0 0)]",
			"[(100 0 0)]", {}},
		{"crossing beams stopping short", Beam(FVector(0, 0, 0), FVector(100, 0, 0)), Beam(FVector(150, -50, 0), FVector(150, 50, 0)),
			"[(100 0 0)]", "[(150 0 0)]", {}},
		{"skew beams over each other", SkewA, SkewB, "[(50 0 0)]", "[(50 0 10)]", {}},
		{"skew beams apart", Beam(FVector(0, 0, 0), FVector(100, 0, 0)), Beam(FVector(200, -50, 10), FVector(200, 50, 10)), "", "",
			{LinkError(365, "CalculateLineLineInterfaces", NoCoplanarCrossing)}},
		{"coplanar walls sharing 3 units", Wall(0, 100, 0, 0, 300), Wall(100, 200, 0, 297, 600), "[(100 0 297)(100 0 300)]",
			"[(100 0 297)(100 0 300)]", {}},
		{"walls touching at a corner", Wall(0, 100, 0, 0, 300), Wall(100, 200, 0, 300, 600), "[(100 0 300)]", "[(100 0 300)]", {}},
		{"crossing parallel outlines", Wall(0, 100, 0, 0, 300), Wall(50, 150, 0, 100, 400), "", "",
			{LinkError(789, "CalculateParallelPolygonPolygonInterfaces",
				"Overlapping Polygon-Polygon Interfaces for planes parallel polygons are not yet supported.")}},
		{"two U shapes crossing twice",
			Element({FVector(0, 0, 0), FVector(300, 0, 0), FVector(300, 300, 0), FVector(200, 300, 0), FVector(200, 100, 0), FVector(100, 100, 0),
						FVector(100, 300, 0), FVector(0, 300, 0)},
				FVector(0, 0, 1)),
			Element({FVector(-50, 200, -100), FVector(350, 200, -100), FVector(350, 200, 100), FVector(250, 200, 100), FVector(250, 200, -50),
						FVector(50, 200, -50), FVector(50, 200, 100), FVector(-50, 200, 100)},
				FVector(0, 1, 0)),
			"", "",
			{LinkError(732, "CalculateArbitraryNonparallelPolygonPolygonInterfaces",
				"We don't yet support the interfacing of multiple polygons which both have more than one overlap with the plane intersection line")}},
		{"a wall standing across a floor's edge", Floor(0, 0, 400, 400, 0), Wall(300, 500, 200, 0, 300), "[(300 200 0)(400 200 0)]",
			"[(300 200 0)(400 200 0)]", {}},
		{"a deck on a wall short of it, takedown", Floor(0, 0, 400, 400, 300), Wall(100, 300, 200, 0, 290), "[(100 200 300)(300 200 300)]",
			"[(100 200 290)(300 200 290)]", {}},
		{"a deck on a wall short of it, plane crossing", Floor(0, 0, 400, 400, 300), Wall(100, 300, 200, 0, 290), "", "", {}, false},
		{"a wall under a deck's edge, takedown", Wall(100, 300, 200, 0, 300), Floor(0, 0, 400, 100, 300), "[]", "[]", {}},
		{"a beam through a sloped panel", Beam(FVector(50, 50, -100), FVector(50, 50, 200)),
			Element({FVector(0, 0, 0), FVector(100, 0, 0), FVector(100, 100, 100), FVector(0, 100, 100)}), "[(50 50 50)]", "[(50 50 50)]", {}},
		{"a beam beside a sloped panel", Beam(FVector(150, 50, -100), FVector(150, 50, 200)),
			Element({FVector(0, 0, 0), FVector(100, 0, 0), FVector(100, 100, 100), FVector(0, 100, 100)}), "[(150 50 50)]", "[(100 50 50)]", {}},
		{"a beam on a floor running past it", Beam(FVector(200, 200, 0), FVector(600, 200, 0)), Floor(0, 0, 400, 400, 0), "[(200 200 0)(400 200 0)]",
			"[(200 200 0)(400 200 0)]", {}},
		{"a beam beside a floor", Beam(FVector(0, -100, 0), FVector(400, -100, 0)), Floor(0, 0, 400, 400, 0), "", "",
			{LinkError(930, "FindInterfaceBetweenLineAndPlane", "A line parallel to a polygon that is, by definition, connected (logical) does not overlap")}},
		{"an element without positions", Element({}), Beam(FVector(0, 0, 0), FVector(100, 0, 0)), "", "",
			{LinkError(176, "ValidateCompatibility", "Invalid Dimensions for Product")}},
		{"a beam and an element without positions", Beam(FVector(0, 0, 0), FVector(100, 0, 0)), Element({}), "", "",
			{LinkError(180, "ValidateCompatibility", "Invalid Dimensions for Product")}},
	};
	for (const FLinkCase& Case : Cases)
	{
		// The flags must be in place before AddLink, because the link's interfaces are calculated
		// in that call. The object lives for a single pass of the loop, so each row sets its own
		// flags.
		FBFScopedFeatureFlags Flags(Case.bTakedownWorkaround ? "" : "-disablefeatures=PlanarTakedownWorkaround");
		FBFRecordedReports Reports;
		FBFPipelineErrorList Errors;
		GravityTest::SetUpErrorList(Errors);
		// The rows are const and NodeOf needs a mutable element, so each pass works on copies.
		// They are declared before Graph and therefore destroyed after it, which keeps the link's
		// element pointers valid.
		FBFProductInstance A = Case.A;
		FBFProductInstance B = Case.B;
		FStructuralElementGraph Graph;
		Graph.AddLink(NodeOf(A), NodeOf(B), &Errors);
		const FStructuralElementLink* Link = Graph.FindLink(A.InstanceId, B.InstanceId);
		// The link is expected in all rows, including those where an element has no positions: a
		// refused pair is still stored, just without interfaces.
		ASSERT_NE(Link, nullptr) << Case.Name;
		EXPECT_EQ(Describe(Link->InterfacesA), Case.ExpectedA) << Case.Name;
		EXPECT_EQ(Describe(Link->InterfacesB), Case.ExpectedB) << Case.Name;
		EXPECT_EQ(DebugMessages(Errors), Case.Errors) << Case.Name;
		// Only a calculated link without interfaces is reported.
		const bool bRefused = Link->DimensionalityA == EBFDimensionality::Undefined || Link->DimensionalityB == EBFDimensionality::Undefined;
		// The expected report follows from the row. "skew beams apart" has two defined
		// dimensionalities and an empty ExpectedA, so one assertion is expected. An element
		// without positions leaves a side Undefined, so none is. "[]" is not an empty string, so
		// the wall under the deck's edge expects none either.
		const std::vector<std::string> Expected =
			!bRefused && Case.ExpectedA.empty() ? std::vector<std::string>{"Failed Assertion (BFStructuralElementGraph @Line 40) :Assertion Failed"}
												: std::vector<std::string>{};
		EXPECT_EQ(Reports.Take(), Expected) << Case.Name;
	}
}

TEST(StructuralElementLinks, ErrorsNameBothElementsOrTheInvalidOne)
{
	FBFPipelineErrorList Errors;
	GravityTest::SetUpErrorList(Errors);
	FBFProductInstance Empty = Element({});
	FBFProductInstance Other = Element({});
	FStructuralElementGraph Graph;
	// Both elements lack positions. Two errors with one related instance each show that the check
	// goes on to the second element after the first has failed.
	Graph.AddLink(NodeOf(Empty), NodeOf(Other), &Errors);
	const std::vector<FBFPipelineError> All = GravityTest::AllErrors(Errors);
	ASSERT_EQ(All.size(), 2u);
	for (const FBFPipelineError& Error : All)
	{
		ASSERT_EQ(Error.RelatedInstances.size(), 1u);
	}
	EXPECT_TRUE(Graph.FindLink(Empty.InstanceId, Other.InstanceId)->InterfacesA.empty());

	FBFPipelineErrorList Crossing;
	GravityTest::SetUpErrorList(Crossing);
	FBFProductInstance A = Wall(0, 100, 0, 0, 300);
	FBFProductInstance B = Wall(50, 150, 0, 100, 400);
	// These walls give a calculated link without interfaces, which raises an assertion report as
	// in the pair table. The recorder has to exist before AddLink to receive it.
	FBFRecordedReports Reports;
	Graph.AddLink(NodeOf(A), NodeOf(B), &Crossing);
	ASSERT_EQ(GravityTest::AllErrors(Crossing).size(), 1u);
	EXPECT_EQ(GravityTest::AllErrors(Crossing)[0].RelatedInstances.size(), 2u);
}

// The crossing of two planes that meet at an angle too small to place a line between them.
TEST(StructuralElementLinks, PlanesWithoutACrossingLineAreAnError)
{
	FBFPipelineErrorList Errors;
	GravityTest::SetUpErrorList(Errors);
	FBFProductInstance A = Floor(0, 0, 100, 100, 0);
	FBFProductInstance B = Floor(0, 0, 100, 100, 10);
	FStructuralElementLink Link(&A, &B, &Errors);
	// The routine is called directly because parallel outlines are handled elsewhere: in the pair
	// table they report from CalculateParallelPolygonPolygonInterfaces. The two floors lie at Z 0
	// and Z 10, so their planes share no line.
	Link.CalculateArbitraryNonparallelPolygonPolygonInterfaces(A, Link.InterfacesA, B, Link.InterfacesB);
	EXPECT_TRUE(Link.InterfacesA.empty());
	EXPECT_EQ(DebugMessages(Errors),
		(std::vector<std::string>{LinkError(623, "CalculateArbitraryNonparallelPolygonPolygonInterfaces", "Unable to determine the intersection line between two planes")}));
}

// A line that rises by less than 1e-8 in the plane's frame is parallel to the plane, whatever its
// rise against the plane's own (slightly tilted) normal: no infinite or undefined point.
TEST(StructuralElementLinks, ANearlyParallelLineTakesTheParallelBranch)
{
	FBFPipelineErrorList Errors;
	GravityTest::SetUpErrorList(Errors);
	// A floor tilted by far less than the rotation's threshold: its normal is not the Z axis, but
	// the rotation into the plan frame leaves it as it is.
	FBFProductInstance Tilted = Element({FVector(0, 0, 0), FVector(400, 0, 0.004), FVector(400, 400, 0.004), FVector(0, 400, 0)});
	// The floor rises 0.004 over 400 units, a slope of 0.00001. Over its 200 units the level beam
	// therefore drifts about 0.002 against the floor's own normal, far above 1e-8, yet its rise in
	// the unrotated frame is exactly 0. Judging by the normal would send it into the crossing
	// branch.
	FBFProductInstance Lying = Beam(FVector(100, 200, 0), FVector(300, 200, 0));
	FStructuralElementLink Link(&Lying, &Tilted, &Errors);
	const FStructuralElementLink::FPieces Pieces = Link.FindInterfaceBetweenLineAndPlane(Lying.GetLogicalPositions(), Tilted.GetLogicalPositions());
	ASSERT_EQ(Pieces.size(), 1u);
	ASSERT_EQ(Pieces[0].size(), 2u);
	for (const FVector& Point : Pieces[0])
	{
		EXPECT_TRUE(std::isfinite(Point.X) && std::isfinite(Point.Y) && std::isfinite(Point.Z));
	}
}

TEST(StructuralElementLinks, APairOfferedFromBothSidesIsOneLink)
{
	FBFProductInstance A = Beam(FVector(0, 0, 0), FVector(100, 0, 0));
	FBFProductInstance B = Element({FVector(50, 0, 0)});
	FBFPipelineErrorList Errors;
	GravityTest::SetUpErrorList(Errors);
	FStructuralElementGraph Graph;
	Graph.AddLink(NodeOf(A), NodeOf(B), &Errors);
	// The same pair with its sides swapped. It must neither add a second link nor turn the first
	// one round, so the beam stays on side A with dimensionality One.
	Graph.AddLink(NodeOf(B), NodeOf(A), &Errors);
	ASSERT_EQ(Graph.Links.Num(), 1);
	const FStructuralElementLink* Link = Graph.FindLink(B.InstanceId, A.InstanceId);
	ASSERT_NE(Link, nullptr);
	EXPECT_EQ(Link->ElementA, &A) << "the first offer stays";
	EXPECT_EQ(Link->DimensionalityA, EBFDimensionality::One);
	EXPECT_EQ(Link->DimensionalityB, EBFDimensionality::Zero);
}

// Two pairs whose 32-bit pair hashes are equal, found by a seeded search, keep a link each.
TEST(StructuralElementLinks, PairsWithCollidingHashesKeepTheirOwnLinks)
{
	std::mt19937 Random(20261219);
	std::vector<FGuid> Ids;
	std::map<uint32, std::pair<FGuid, FGuid>> PairByHash;
	std::optional<std::pair<std::pair<FGuid, FGuid>, std::pair<FGuid, FGuid>>> Collision;
	// Each new id is paired with all earlier ones, so the number of pairs grows with the square of
	// the ids: 400 ids already give 79,800 pairs. If the hash spreads evenly over 32 bits, a few
	// hundred ids are likely to be enough for a collision.
	while (!Collision)
	{
		const FGuid Id(Random(), Random(), Random(), Random());
		for (const FGuid& Other : Ids)
		{
			const uint32 Hash = BFHash::GetUnorderedGuidPairHash(Id, Other);
			// On a duplicate hash, emplace leaves the stored entry alone and returns it, so Found
			// is the earlier pair. Both pairs are needed for the test.
			const auto [Found, bAdded] = PairByHash.emplace(Hash, std::pair{Id, Other});
			if (!bAdded)
			{
				Collision = {Found->second, std::pair{Id, Other}};
				break;
			}
		}
		Ids.push_back(Id);
	}
	// Element gives a fresh id, which is replaced here by one from the search. The first pair sits
	// at X 0 and the second at X 500, so an interface point tells which pair a link belongs to.
	const auto Point = [](const FGuid& Id, double X) {
		FBFProductInstance Instance = Element({FVector(X, 0, 0)});
		Instance.InstanceId = Id;
		return Instance;
	};
	FBFProductInstance A = Point(Collision->first.first, 0);
	FBFProductInstance B = Point(Collision->first.second, 0);
	FBFProductInstance C = Point(Collision->second.first, 500);
	FBFProductInstance D = Point(Collision->second.second, 500);
	ASSERT_EQ(BFHash::GetUnorderedGuidPairHash(A.InstanceId, B.InstanceId), BFHash::GetUnorderedGuidPairHash(C.InstanceId, D.InstanceId));
	FStructuralElementGraph Graph;
	Graph.AddLink(NodeOf(A), NodeOf(B), nullptr);
	Graph.AddLink(NodeOf(C), NodeOf(D), nullptr);
	EXPECT_EQ(Graph.Links.Num(), 2);
	EXPECT_EQ(Graph.FindLink(C.InstanceId, D.InstanceId)->ElementA, &C);
	// The ids are passed in swapped order. A lookup that went by hash alone could return the first
	// pair's link, whose interface would be at X 0.
	EXPECT_EQ(Describe(Graph.FindLink(D.InstanceId, C.InstanceId)->InterfacesA), "[(500 0 0)]");
}

namespace
{
// Links made the plain way: every node in order offers each node it carries and then each that
// supports it; a pair is looked up, made and calculated, then added.
FStructuralElementGraph::FLinkMap LinksMadeOneByOne(const std::vector<FConnectedInstanceNodeRef>& Nodes, FBFPipelineErrorList* Errors)
{
	FStructuralElementGraph::FLinkMap Links;
	const auto Offer = [&Links, Errors](const FConnectedInstanceNode& A, const FConnectedInstanceNode& B) {
		if (A.Instance == nullptr || B.Instance == nullptr)
		{
			return;
		}
		const FBFGuidPairKey Pair(A.Instance->InstanceId, B.Instance->InstanceId);
		// A known pair is skipped before anything is calculated. Its first offer thus decides
		// which element is side A, and its errors are added once.
		if (Links.Contains(Pair))
		{
			return;
		}
		FStructuralElementLink Link(A.Instance, B.Instance, Errors);
		if (Link.ValidateCompatibility())
		{
			Link.CalculateInterfaces();
		}
		// A link that failed validation is added too, without interfaces, so that a later offer of
		// the pair is skipped instead of being reported again.
		Links.Add(Pair, std::move(Link));
	};
	for (const FConnectedInstanceNodeRef& Node : Nodes)
	{
		// Carried nodes come before supporting ones. This order decides the first offer of a pair,
		// the insertion order of the map and the order of the errors, all of which the comparison
		// below checks.
		for (const FConnectedInstanceNodeRef& Carried : Node->GetCarries())
		{
			Offer(*Node, *Carried);
		}
		for (const FConnectedInstanceNodeRef& Support : Node->GetSupportedBy())
		{
			Offer(*Node, *Support);
		}
	}
	return Links;
}

// A random floor on a 300 grid: connectors, beams, columns, floors and walls near one another,
// linked at random in both directions and twice over, with nodes without an instance, elements
// without positions and links to nodes that are gone.
struct FRandomFloor
{
	explicit FRandomFloor(uint32 Seed)
		: Random(Seed)
	{
		const int32 Count = 40 + static_cast<int32>(Random() % 120);
		Instances.reserve(static_cast<size_t>(Count));
		for (int32 Index = 0; Index < Count; ++Index)
		{
			// The coarse grid has six positions in X and Y and two heights, so many elements share
			// corners or edges and their links get real interfaces.
			const double X = 300.0 * static_cast<double>(Random() % 6);
			const double Y = 300.0 * static_cast<double>(Random() % 6);
			const double Z = 300.0 * static_cast<double>(Random() % 2);
			switch (Random() % 6)
			{
			case 0:
				Instances.push_back(Element({FVector(X, Y, Z)}));
				break;
			case 1:
				Instances.push_back(Beam(FVector(X, Y, Z), FVector(X + 300, Y, Z)));
				break;
			case 2:
				Instances.push_back(Beam(FVector(X, Y, Z - 300), FVector(X, Y, Z)));
				break;
			case 3:
				Instances.push_back(Floor(X, Y, X + 300.0 * static_cast<double>(1 + Random() % 3), Y + 300, Z));
				break;
			case 4:
				Instances.push_back(Wall(X, X + 300, Y, Z - 300, Z));
				break;
			default:
				Instances.push_back(Element({}));
				break;
			}
		}
		// Nodes hold plain pointers into Instances, so they are made after the last element is
		// added. Growing Instances later, or copying the whole struct, would leave nodes pointing
		// at the wrong storage.
		for (FBFProductInstance& Instance : Instances)
		{
			Nodes.push_back(MakeNode(&Instance));
		}
		Nodes.push_back(MakeNode(nullptr));
		for (int32 Link = 0; Link < 3 * Count; ++Link)
		{
			// Two separate statements fix the order of the random draws, so a seed gives the same
			// plan again. The references stay valid because Nodes no longer grows at this point.
			const FConnectedInstanceNodeRef& Support = Pick();
			const FConnectedInstanceNodeRef& Supported = Pick();
			FConnectedInstanceNode::Connect(Support, Supported);
			if (Random() % 4 == 0)
			{
				FConnectedInstanceNode::Connect(Supported, Support);
			}
		}
		// Passing is a local pointer that goes out of scope at the end of each pass, while the
		// picked nodes have been connected to it. Its element also belongs to a lasting node.
		for (int32 Gone = 0; Gone < 3; ++Gone)
		{
			FConnectedInstanceNodeRef Passing = MakeNode(&Instances[Random() % Instances.size()]);
			FConnectedInstanceNode::Connect(Pick(), Passing);
			FConnectedInstanceNode::Connect(Passing, Pick());
		}
	}

	static FConnectedInstanceNodeRef MakeNode(FBFProductInstance* Instance)
	{
		auto Node = std::make_shared<FConnectedInstanceNode>();
		Node->Instance = Instance;
		if (Instance != nullptr)
		{
			Node->InstanceId = Instance->InstanceId;
		}
		return Node;
	}

	const FConnectedInstanceNodeRef& Pick() { return Nodes[Random() % Nodes.size()]; }

	std::mt19937 Random;
	std::vector<FBFProductInstance> Instances;
	std::vector<FConnectedInstanceNodeRef> Nodes;
};
}

// The graph's links of random floors are those made one by one: the same pairs in the same set
// order, each with the first offer's sides and the same interfaces, and the same errors.
TEST(StructuralElementLinks, LinksOfRandomFloorsAreThoseMadeOneByOne)
{
	FBFScopedFeatureFlags Flags("");
	for (uint32 Seed = 1; Seed <= 40; ++Seed)
	{
		SCOPED_TRACE("seed " + std::to_string(Seed));
		// Both runs read the same plan, so the sides of a link can be compared by address and any
		// difference comes from the linking itself.
		const FRandomFloor Plan(Seed);
		FBFPipelineErrorList ExpectedErrors;
		GravityTest::SetUpErrorList(ExpectedErrors);
		const FStructuralElementGraph::FLinkMap Expected = LinksMadeOneByOne(Plan.Nodes, &ExpectedErrors);
		FBFPipelineErrorList Errors;
		GravityTest::SetUpErrorList(Errors);
		FStructuralElementGraph Graph;

		Graph.AddLinksOfNodes(Plan.Nodes, &Errors);

		ASSERT_EQ(Graph.Links.Num(), Expected.Num());
		// Guards against a plan with so few links that the comparison would prove little.
		ASSERT_GT(Expected.Num(), 10);
		// The two maps are walked in step, which makes their order part of the check. The equal
		// counts asserted above keep Made from running past the end.
		auto Made = Graph.Links.begin();
		for (const auto& [Pair, Link] : Expected)
		{
			const auto& [MadePair, MadeLink] = *Made;
			EXPECT_EQ(MadePair.First, Pair.First);
			EXPECT_EQ(MadePair.Second, Pair.Second);
			EXPECT_EQ(MadeLink.ElementA, Link.ElementA);
			EXPECT_EQ(MadeLink.ElementB, Link.ElementB);
			EXPECT_EQ(Describe(MadeLink.InterfacesA), Describe(Link.InterfacesA));
			EXPECT_EQ(Describe(MadeLink.InterfacesB), Describe(Link.InterfacesB));
			++Made;
		}
		EXPECT_EQ(DebugMessages(Errors), DebugMessages(ExpectedErrors));
	}
}
