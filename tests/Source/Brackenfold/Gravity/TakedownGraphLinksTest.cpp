/*
 * Checks how element links and tributary pieces turn into the link list of the takedown graph, and
 * how elements without support are reported. Builders at the top make interfaces, links and pieces
 * by hand, so most tests call one conversion directly, while the last two first run a takedown
 * over whole levels. A graph link joins a PieceA to a PieceB: two elements when it comes from an
 * element link, an element and an area when it comes from a node. Errors go into a list that is
 * set up beforehand and read back as codes and instance ids.
 */
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFTakedownReport.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFStructuralElementGraph.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFTributaryRegion.h"
#include "tests/Source/Brackenfold/Gravity/GravityGraphRun.h"

#include <gtest/gtest.h>

#include <limits>

using namespace GravityTest;
using namespace BF::BuildingAnalysis;
using enum EBFStructuralRole;

namespace
{
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

FStructuralElementInterface Interface(std::vector<FVector> Points, std::vector<std::vector<FVector>> Holes = {})
{
	FStructuralElementInterface Result;
	Result.Points = std::move(Points);
	Result.Holes = std::move(Holes);
	return Result;
}

// The two lists are matched by index: OnA[i] and OnB[i] are one contact seen from either side, so
// the tests pass lists of equal length. The link is built from the addresses of A and B, which
// have to outlive it.
FStructuralElementLink LinkWith(FBFProductInstance& A, FBFProductInstance& B, std::vector<FStructuralElementInterface> OnA,
	std::vector<FStructuralElementInterface> OnB, FBFPipelineErrorList* Errors = nullptr)
{
	FStructuralElementLink Link(&A, &B, Errors);
	Link.InterfacesA = std::move(OnA);
	Link.InterfacesB = std::move(OnB);
	return Link;
}

std::vector<int32> Codes(const FBFPipelineErrorList& Errors)
{
	std::vector<int32> Result;
	for (const FBFPipelineError& Error : AllErrors(Errors))
	{
		Result.push_back(Error.Code);
	}
	return Result;
}

// Flattens the instances of all errors in error order and keeps repeats, so two errors on the same
// element give its id twice.
std::vector<FGuid> RelatedIds(const FBFPipelineErrorList& Errors)
{
	std::vector<FGuid> Result;
	for (const FBFPipelineError& Error : AllErrors(Errors))
	{
		for (const FBFProductInstanceKey& Key : Error.RelatedInstances)
		{
			Result.push_back(Key.InstanceId);
		}
	}
	return Result;
}

// The first ring is the outline and the others are holes. A roof piece keeps the default RegionId
// and other kinds get a new one. Each call makes a new ItemId, which tells apart two pieces of the
// same shape.
FTributaryPiece Piece(std::vector<std::vector<FVector>> Rings, uint8 Kind = 0)
{
	FTributaryPiece Result;
	Result.Rings = std::move(Rings);
	Result.RegionKind = Kind;
	Result.RegionId = Kind == FTributaryRegion::RoofKind ? FGuid() : FGuid::NewGuid();
	Result.ItemId = FGuid::NewGuid();
	return Result;
}

// The corners run from (X0, Y0) along X first, and the first corner is not repeated at the end.
std::vector<FVector> Square(double X0, double Y0, double X1, double Y1, double Z = 0.0)
{
	return {FVector(X0, Y0, Z), FVector(X1, Y0, Z), FVector(X1, Y1, Z), FVector(X0, Y1, Z)};
}

// The intersections of the plan geometry are worked out in single precision.
void ExpectNear(const std::vector<FVector>& Actual, const std::vector<FVector>& Expected)
{
	// The sizes have to match before the loop indexes both lists. A failed ASSERT leaves only this
	// helper, so the calling test carries on with its next check.
	ASSERT_EQ(Actual.size(), Expected.size());
	for (size_t Index = 0; Index < Actual.size(); ++Index)
	{
		EXPECT_LT(FVector::Dist(Actual[Index], Expected[Index]), 1e-3) << Index;
	}
}

// Works on its own copy, so the ring passed in keeps its height.
std::vector<FVector> AtHeight(std::vector<FVector> Points, double Z)
{
	for (FVector& Point : Points)
	{
		Point.Z = Z;
	}
	return Points;
}
}

TEST(TakedownGraphLinks, MakeGraphLinksGivesOneLinkPerInterfaceWithBothElements)
{
	FBFProductInstance Floor = MakeTopping(FVector2D(0, 0), FVector2D(1000, 1000), StructuralTopping, 300);
	FBFProductInstance Wall = MakeStructuralWall(FVector2D(0, 0), FVector2D(1000, 0));
	const std::vector<FVector> Hole = Square(400, 400, 600, 600, 300);
	// The floor's points lie at 300 and the wall's at 290, and only the floor's second interface
	// has a hole, so swapped sides or indices would fail the comparisons below.
	const FStructuralElementLink Link = LinkWith(Floor, Wall,
		{Interface({FVector(0, 0, 300), FVector(400, 0, 300)}), Interface(Square(0, 0, 1000, 1000, 300), {Hole})},
		{Interface({FVector(0, 0, 290), FVector(400, 0, 290)}), Interface({FVector(500, 0, 290)})});

	const FBFLocalhubStructuralGraphLinks Links = Link.MakeGraphLinks();

	ASSERT_EQ(Links.size(), 2u);
	for (size_t Index = 0; Index < Links.size(); ++Index)
	{
		SCOPED_TRACE(Index);
		const FBFLocalhubStructuralGraphPiece& A = *Links[Index]->PieceA;
		const FBFLocalhubStructuralGraphPiece& B = *Links[Index]->PieceB;
		EXPECT_EQ(A.Type, EBFStructuralGraphMemberType::ProductInstance);
		EXPECT_EQ(B.Type, EBFStructuralGraphMemberType::ProductInstance);
		EXPECT_EQ(A.Id, Floor.InstanceId);
		EXPECT_EQ(B.Id, Wall.InstanceId);
		// Neither end of an element link is an area, so the tributary item id stays at its default
		// on both.
		EXPECT_EQ(A.TributaryAreaItemId, FGuid());
		EXPECT_EQ(B.TributaryAreaItemId, FGuid());
		// Points and holes are carried over without arithmetic, so exact equality holds here,
		// unlike for the beam stretches that MakeAreaLinks cuts.
		EXPECT_EQ(A.LinkPoints, Link.InterfacesA[Index].Points);
		EXPECT_EQ(B.LinkPoints, Link.InterfacesB[Index].Points);
		EXPECT_EQ(FBFLocalhubEdgeLoop::ToRings(A.Holes), Link.InterfacesA[Index].Holes);
		EXPECT_EQ(FBFLocalhubEdgeLoop::ToRings(B.Holes), Link.InterfacesB[Index].Holes);
	}
	// A link without interfaces is allowed and gives an empty list.
	EXPECT_TRUE(LinkWith(Floor, Wall, {}, {}).MakeGraphLinks().empty());
}

TEST(TakedownGraphLinks, CollectLinksFollowsTheSetOrderAndSkipsLinksWithoutInterfaces)
{
	FTestLevel Level;
	FBFProductInstance* Post = Level.Add(MakeInstance(Column, {FVector2D(0, 0)}));
	FBFProductInstance* Beam = Level.Add(MakeInstance(PrimaryBeam, {FVector2D(0, 0), FVector2D(1000, 0)}, 300));
	FBFProductInstance* Other = Level.Add(MakeInstance(SecondaryBeam, {FVector2D(500, 0), FVector2D(500, 1000)}, 300));
	// Without points this beam has nowhere to touch the column, so the link made from it further
	// down has no interfaces.
	FBFProductInstance* Shapeless = Level.Add(MakeInstance(PrimaryBeam, {}));
	FBFPipelineErrorList Errors;
	SetUpErrorList(Errors);
	FStructuralElementGraph Graph;
	Graph.Links.Add(FBFGuidPairKey(Post->InstanceId, Beam->InstanceId),
		LinkWith(*Post, *Beam, {Interface({FVector(0, 0, 300)})}, {Interface({FVector(0, 0, 300)})}));
	Graph.Links.Add(FBFGuidPairKey(Beam->InstanceId, Other->InstanceId),
		LinkWith(*Beam, *Other, {Interface({FVector(500, 0, 300)}), Interface({FVector(510, 0, 300)})},
			{Interface({FVector(500, 0, 300)}), Interface({FVector(500, 10, 300)})}));
	FConnectedInstanceNode ShapelessNode;
	ShapelessNode.Instance = Shapeless;
	FConnectedInstanceNode ColumnNode;
	ColumnNode.Instance = Post;
	// AddLink stores the pair even though there is no contact, so the graph counts three links
	// while only two of them have interfaces.
	Graph.AddLink(ShapelessNode, ColumnNode, &Errors);
	ASSERT_EQ(Graph.Links.Num(), 3);
	ASSERT_TRUE(Graph.FindLink(Shapeless->InstanceId, Post->InstanceId)->InterfacesA.empty());

	const FBFLocalhubStructuralGraphLinks Links = Graph.CollectLinks();

	std::vector<std::pair<FGuid, FGuid>> Expected;
	// Expected is read from the same set in its own iteration order, so the test holds whatever
	// order that is. The inner loop adds 1 entry for the column and the beam, 2 for the two beams
	// and 0 for the shapeless one, 3 in total.
	for (const auto& [Pair, Link] : Graph.Links)
	{
		for (size_t Index = 0; Index < Link.InterfacesA.size(); ++Index)
		{
			Expected.emplace_back(Link.ElementA->InstanceId, Link.ElementB->InstanceId);
		}
	}
	std::vector<std::pair<FGuid, FGuid>> Collected;
	for (const auto& Link : Links)
	{
		Collected.emplace_back(Link->PieceA->Id, Link->PieceB->Id);
	}
	// The fixed count keeps the comparison below from passing on two lists that are both too
	// short.
	EXPECT_EQ(Collected.size(), 3u);
	EXPECT_EQ(Collected, Expected);
}

TEST(TakedownGraphLinks, MakeAreaLinksPlacesEachPieceOnItsElement)
{
	const FGuid LevelId(0, 0, 0, 1);
	FBFProductInstance Topping = MakeTopping(FVector2D(0, 0), FVector2D(1000, 1000), StructuralTopping, 300);
	FBFProductInstance Beam = MakeInstance(SecondaryBeam, {FVector2D(0, 0), FVector2D(1000, 0)}, 300);
	FBFProductInstance Post = MakeInstance(Column, {FVector2D(100, 100)});
	FBFProductInstance Wall = MakeStructuralWall(FVector2D(0, 1000), FVector2D(1000, 1000));

	// Piece is what the node holds. ElementPoints and ElementHoles are what the element's end of
	// the link should carry; they may be empty while the area's end keeps its rings.
	struct FCase
	{
		const char* Name;
		FBFProductInstance* Element;
		FTributaryPiece Piece;
		std::vector<FVector> ElementPoints;
		std::vector<std::vector<FVector>> ElementHoles;
		EBFStructuralGraphMemberType AreaType;
	};
	const std::vector<FVector> Outer = Square(0, 0, 1000, 1000);
	const std::vector<FVector> Hole = Square(400, 400, 600, 600);
	// The beam runs along Y = 0 from X = 0 to 1000. A square from X = 200 to 600 that straddles
	// this line cuts out the stretch between 200 and 600, while one that starts at Y = 200 misses
	// it. An element end without points still gives a link, so the area is not lost from the
	// graph.
	const std::vector<FCase> Cases = {
		{"a topping takes the rings at its own height", &Topping, Piece({Outer, Hole}), AtHeight(Outer, 300), {AtHeight(Hole, 300)},
			EBFStructuralGraphMemberType::SpaceTypeArea},
		// The stretches run from the beam's end back to its start.
		{"a beam takes the ends of its stretch inside", &Beam, Piece({Square(200, -100, 600, 100)}),
			{FVector(600, 0, 300), FVector(200, 0, 300)}, {}, EBFStructuralGraphMemberType::SpaceTypeArea},
		{"a beam that passes outside takes none", &Beam, Piece({Square(200, 200, 600, 400)}, FTributaryRegion::RoofKind), {}, {},
			EBFStructuralGraphMemberType::RoofArea},
		{"a column takes its top", &Post, Piece({Square(0, 0, 200, 200)}), {FVector(100, 100, 300)}, {},
			EBFStructuralGraphMemberType::SpaceTypeArea},
		{"a wall takes none", &Wall, Piece({Square(0, 900, 1000, 1000)}, FTributaryRegion::RoofKind), {}, {},
			EBFStructuralGraphMemberType::RoofArea},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		const FConnectedInstanceNodeRef Node = FConnectedInstanceNode::Create(*Case.Element, 0, LevelId);
		// Two equal entries give two links, since pieces are not merged. The checks below look at
		// the first.
		Node->TributaryPieces = {Case.Piece, Case.Piece};
		FBFLocalhubStructuralGraphLinks Links;

		// No error list is passed; the points here are all finite, so there is nothing to report.
		Node->MakeAreaLinks(Links, nullptr);

		ASSERT_EQ(Links.size(), 2u);
		const FBFLocalhubStructuralGraphPiece& Element = *Links[0]->PieceA;
		const FBFLocalhubStructuralGraphPiece& Area = *Links[0]->PieceB;
		EXPECT_EQ(Element.Type, EBFStructuralGraphMemberType::ProductInstance);
		EXPECT_EQ(Element.Id, Case.Element->InstanceId);
		EXPECT_EQ(Element.TributaryAreaItemId, FGuid());
		ExpectNear(Element.LinkPoints, Case.ElementPoints);
		EXPECT_EQ(FBFLocalhubEdgeLoop::ToRings(Element.Holes), Case.ElementHoles);
		EXPECT_EQ(Area.Type, Case.AreaType);
		EXPECT_EQ(Area.Id, Case.Piece.RegionId);
		EXPECT_EQ(Area.TributaryAreaItemId, Case.Piece.ItemId);
		// The area's end keeps the piece's own height of 0, even where the topping's end was
		// lifted to 300.
		EXPECT_EQ(Area.LinkPoints, Case.Piece.Rings.front());
		EXPECT_EQ(FBFLocalhubEdgeLoop::ToRings(Area.Holes), std::vector<std::vector<FVector>>(Case.Piece.Rings.begin() + 1, Case.Piece.Rings.end()));
	}
}

TEST(TakedownGraphLinks, ALinkWithAPointThatIsNotFiniteIsDroppedAndReported)
{
	FBFPipelineErrorList Errors;
	SetUpErrorList(Errors);
	FBFProductInstance Topping = MakeTopping(FVector2D(0, 0), FVector2D(1000, 1000), StructuralTopping, 300);
	FBFProductInstance Beam = MakeInstance(PrimaryBeam, {FVector2D(0, 0), FVector2D(1000, 0)}, 300);
	// Only the first pair has a bad point, the NaN on the topping's side. The pair is dropped as a
	// whole, the beam's two finite points included, and the second pair is left as it is.
	const FStructuralElementLink Link = LinkWith(Topping, Beam,
		{Interface({FVector(0, 0, 300), FVector(NaN, 0, 300)}), Interface({FVector(0, 0, 300)})},
		{Interface({FVector(0, 0, 300), FVector(500, 0, 300)}), Interface({FVector(0, 0, 300)})}, &Errors);

	const FBFLocalhubStructuralGraphLinks GraphLinks = Link.MakeGraphLinks();

	ASSERT_EQ(GraphLinks.size(), 1u);
	// The single point shows that the second pair survived, since the first had two points on each
	// side.
	EXPECT_EQ(GraphLinks[0]->PieceA->LinkPoints, (std::vector<FVector>{FVector(0, 0, 300)}));

	const FConnectedInstanceNodeRef Node = FConnectedInstanceNode::Create(Topping, 0, FGuid(0, 0, 0, 1));
	// The infinite coordinate sits in a hole and the outline is finite, yet the whole piece is
	// dropped and not just its hole.
	Node->TributaryPieces = {Piece({Square(0, 0, 500, 500), {FVector(1, 1, 0), FVector(2, 1, 0), FVector(1, std::numeric_limits<double>::infinity(), 0)}}),
		Piece({Square(0, 0, 500, 500)})};
	FBFLocalhubStructuralGraphLinks AreaLinks;
	Node->MakeAreaLinks(AreaLinks, &Errors);

	ASSERT_EQ(AreaLinks.size(), 1u);
	EXPECT_EQ(AreaLinks[0]->PieceB->TributaryAreaItemId, Node->TributaryPieces[1].ItemId);
	// One error comes from MakeGraphLinks, through the list given to the link, and one from
	// MakeAreaLinks, through its argument. Both name the topping alone; the beam at the link's
	// other end is not listed.
	EXPECT_EQ(Codes(Errors), (std::vector<int32>{17, 17}));
	EXPECT_EQ(RelatedIds(Errors), (std::vector<FGuid>{Topping.InstanceId, Topping.InstanceId}));
}

TEST(TakedownGraphLinks, UnsupportedNodesAreReportedWithOneMessage)
{
	std::vector<FTestLevel> Levels(2);
	FInstanceNames Names;
	// Ground stands on the lowest level, away from the other two. Floating, one level up at (0,
	// 0), has nothing under it, and the beam starts at that column, so neither has a path down to
	// the ground.
	Names.Add(Levels[0], "Ground", MakeInstance(Column, {FVector2D(1000, 1000)}));
	const FBFProductInstance* Floating = Names.Add(Levels[1], "Floating", MakeInstance(Column, {FVector2D(0, 0)}, 300));
	const FBFProductInstance* OnFloating = Names.Add(Levels[1], "OnFloating", MakeInstance(PrimaryBeam, {FVector2D(0, 0), FVector2D(300, 0)}, 300));
	FConnectedInstanceGraph Graph;
	FBFTakedownReport Report;
	SetUpErrorList(Report.Errors);
	RunTakedown(Graph, Levels, Report.Errors);

	Graph.ReportUnsupportedNodes(Report);

	// The takedown run was given this same list, so the exact count also shows that the run added
	// no errors of its own.
	EXPECT_EQ(Codes(Report.Errors), (std::vector<int32>{15, 15}));
	std::vector<FGuid> Related = RelatedIds(Report.Errors);
	std::vector<FGuid> Expected = {Floating->InstanceId, OnFloating->InstanceId};
	// The order in which nodes are reported is left open, so both lists are sorted before they are
	// compared.
	std::sort(Related.begin(), Related.end());
	std::sort(Expected.begin(), Expected.end());
	EXPECT_EQ(Related, Expected);
	EXPECT_TRUE(Report.bHasMessages);
	// Two errors are summed up in a single message. It has no instance keys of its own; the
	// affected instances are found in the error list.
	const auto Messages = Report.BuildMessages();
	ASSERT_EQ(Messages.size(), 1u);
	EXPECT_EQ(Messages[0]->Level, EBFGravityTakeDownMessageLevel::Error);
	EXPECT_EQ(Messages[0]->Code, EBFGravityTakeDownMessageCode::ErrorListError);
	EXPECT_TRUE(Messages[0]->ProductInstanceKeys.empty());
}

TEST(TakedownGraphLinks, ASupportedBuildingReportsNothing)
{
	std::vector<FTestLevel> Levels(1);
	// A column on the lowest level counts as supported although nothing is below it, so no error
	// is added and the message flag stays clear.
	Levels[0].Add(MakeInstance(Column, {FVector2D(0, 0)}));
	FConnectedInstanceGraph Graph;
	FBFTakedownReport Report;
	SetUpErrorList(Report.Errors);
	RunTakedown(Graph, Levels, Report.Errors);

	Graph.ReportUnsupportedNodes(Report);

	EXPECT_TRUE(Codes(Report.Errors).empty());
	EXPECT_FALSE(Report.bHasMessages);
	EXPECT_TRUE(Report.BuildMessages().empty());
}
