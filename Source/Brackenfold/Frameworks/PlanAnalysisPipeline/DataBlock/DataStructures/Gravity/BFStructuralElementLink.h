// FStructuralElementLink: two structural elements (product instances) that touch, with the
// interfaces where they do: entry i of InterfacesA and of InterfacesB is the same contact seen on
// element A and on element B. The calculators work on the elements' logical positions and move
// every interface point onto the physical geometry.
//
// An element's dimensionality follows its logical position count: none is Undefined (refused),
// one a point, two a line, three or more a planar polygon. Errors go to Context (code 17) and the
// calculation leaves that pair without interfaces.
#pragma once

#include "Source/Brackenfold/Enums/BFDimensionality.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFLocalhubStructuralGraphLink.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFStructuralElementInterface.h"

#include <string_view>
#include <vector>

class FBFPipelineErrorList;
struct FBFProductInstance;

namespace BF::BuildingAnalysis
{
struct FStructuralElementLink
{
	using FInterfaces = std::vector<FStructuralElementInterface>;
	// Short point lists on the logical geometry: one point, or the two ends of a segment.
	using FPieces = std::vector<std::vector<FVector>>;

	FStructuralElementLink() = default;
	FStructuralElementLink(FBFProductInstance* InElementA, FBFProductInstance* InElementB, FBFPipelineErrorList* InContext);

	[[nodiscard]] static EBFDimensionality GetDimensionality(const FBFProductInstance& Element);

	// Reports each side of Undefined dimensionality; true when both sides are defined.
	bool ValidateCompatibility();
	// Fills both interface arrays by the pair of dimensionalities.
	void CalculateInterfaces();

	// Where a line meets the plane of a polygon: one piece of one point, where the line's extension
	// crosses the plane, moved onto the polygon when it falls outside; or, for a line parallel to
	// the plane, the stretches of the line over the polygon, two points each, at the plane's height
	// (an error when there are none).
	FPieces FindInterfaceBetweenLineAndPlane(std::vector<FVector> Line, std::vector<FVector> Polygon) const;

	// One graph link per interface, in order: piece A on element A, piece B on element B. A link
	// with a point that is not finite is dropped and reported.
	[[nodiscard]] FBFLocalhubStructuralGraphLinks MakeGraphLinks() const;

	FBFProductInstance* ElementA = nullptr;
	FBFProductInstance* ElementB = nullptr;
	FInterfaces InterfacesA;
	FInterfaces InterfacesB;
	EBFDimensionality DimensionalityA = EBFDimensionality::Undefined;
	EBFDimensionality DimensionalityB = EBFDimensionality::Undefined;
	FBFPipelineErrorList* Context = nullptr;

	// The calculators: each fills the interface arrays of the elements it is given, whichever side
	// of the link they are on.
	void CalculatePointPointInterfaces();
	void CalculatePointLineInterfaces(FBFProductInstance& Line, FInterfaces& LineInterfaces, FBFProductInstance& Point, FInterfaces& PointInterfaces);
	void CalculatePointPolygonInterfaces(
		FBFProductInstance& Polygon, FInterfaces& PolygonInterfaces, FBFProductInstance& Point, FInterfaces& PointInterfaces);
	void CalculateLineLineInterfaces(FBFProductInstance& A, FInterfaces& InterfacesOfA, FBFProductInstance& B, FInterfaces& InterfacesOfB);
	void CalculateLinePolygonInterfaces(
		FBFProductInstance& Polygon, FInterfaces& PolygonInterfaces, FBFProductInstance& Line, FInterfaces& LineInterfaces);

	// Polygon against polygon: parallel planes, a floor on a wall, or any other two planes.
	void CalculatePolygonPolygonInterfaces();
	void CalculateParallelPolygonPolygonInterfaces(FBFProductInstance& A, FInterfaces& InterfacesOfA, FBFProductInstance& B, FInterfaces& InterfacesOfB);
	void CalculateArbitraryNonparallelPolygonPolygonInterfaces(
		FBFProductInstance& A, FInterfaces& InterfacesOfA, FBFProductInstance& B, FInterfaces& InterfacesOfB);
	void CalculatePlanarTakedownInterfaces(
		FBFProductInstance& Horizontal, FInterfaces& HorizontalInterfaces, FBFProductInstance& Vertical, FInterfaces& VerticalInterfaces);

private:
	// Code 17 with the debug message of the graph's source line; elements A and B as related
	// objects when asked.
	void ReportError(int32 Line, std::string_view Function, std::string_view Text, bool bWithElements) const;
};
}
