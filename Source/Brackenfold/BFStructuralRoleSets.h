// Sets of structural roles that the analysis, the representation and the bridge test roles
// against, and the role groups by which the structure extraction orders products.
#pragma once

#include "Source/Brackenfold/Enums/BFStructuralRole.h"

#include <algorithm>
#include <array>
#include <span>

namespace BFStructuralRoleSets
{
using enum EBFStructuralRole;

// Element type and length are deduced from the braces, so a set grows by adding a role to it. As
// inline constants, the sets can live in this header without a definition in each including file.
inline constexpr std::array BeamRoles = {PrimaryBeam, SecondaryBeam};
inline constexpr std::array ToppingRoles = {StructuralTopping, NonStructuralTopping};
inline constexpr std::array StructuralToppingRoles = {StructuralTopping};
inline constexpr std::array WallRoles = {Wall, StructuralWall};
// Covers the connectors named from the wall outwards; the two floor-to-wall connectors have their
// own set below.
inline constexpr std::array WallAssemblyRoles = {
	Wall, StructuralWall, WallToFoundationConnector, WallToFloorConnector, WallToWallConnector};
// Only StructuralWall counts here; a plain Wall is not a vertical support but a secondary member.
inline constexpr std::array VerticalSupportRoles = {StructuralWall, Column};
// Holds beams, columns and their connectors, except ColumnToFloorConnector.
inline constexpr std::array FrameMemberRoles = {PrimaryBeam, SecondaryBeam, Column, BeamToBeamConnector,
	BeamToColumnConnector, BeamToWallConnector, BeamToColumnMidspanConnector, ColumnToBeamConnector,
	ColumnToColumnConnector, ColumnToFoundationConnector};
// The two panel spline connectors are missing here, so a test against this set does not find them;
// they are in PanelSplineConnectorRoles.
inline constexpr std::array ConnectorRoles = {BeamToBeamConnector, BeamToColumnConnector, ColumnToBeamConnector,
	BeamToColumnMidspanConnector, BeamToWallConnector, ColumnToColumnConnector, ColumnToFoundationConnector,
	ColumnToFloorConnector, WallToFoundationConnector, WallToFloorConnector, WallToWallConnector,
	FloorToPlatformWallConnector, FloorToContinuousWallConnector};
// Also holds WallToWallConnector, which the set's name does not suggest.
inline constexpr std::array FoundationAndFloorConnectorRoles = {ColumnToFoundationConnector, WallToFoundationConnector,
	WallToFloorConnector, WallToWallConnector, ColumnToFloorConnector};
inline constexpr std::array FloorToWallConnectorRoles = {FloorToContinuousWallConnector, FloorToPlatformWallConnector};
inline constexpr std::array PanelSplineConnectorRoles = {PanelSplineMajorAxisConnector, PanelSplineMinorAxisConnector};
// Mixes non-structural members with bracing and the panel splines; StructuralWall is left out.
inline constexpr std::array SecondaryMemberRoles = {
	NonStructuralTopping, Wall, Bracing, PanelSplineMajorAxisConnector, PanelSplineMinorAxisConnector};
// An assembly may hold at most one product of each of these roles: the members and every connector
// but the wall-to-foundation one.
inline constexpr std::array SingleProductRoles = {Column, PrimaryBeam, SecondaryBeam, Bracing, BeamToBeamConnector,
	BeamToColumnConnector, ColumnToBeamConnector, BeamToColumnMidspanConnector, BeamToWallConnector,
	ColumnToColumnConnector, ColumnToFoundationConnector, ColumnToFloorConnector, WallToFloorConnector,
	WallToWallConnector, FloorToPlatformWallConnector, FloorToContinuousWallConnector};

// The role groups of the structure extraction, in order.
inline constexpr std::array RoleGroup1 = {
	NonStructuralTopping, StructuralTopping, PanelSplineMajorAxisConnector, PanelSplineMinorAxisConnector};
// ColumnToFloorConnector is not with the other column connectors; it comes in the seventh group.
inline constexpr std::array RoleGroup2 = {ColumnToColumnConnector, ColumnToFoundationConnector, ColumnToBeamConnector};
inline constexpr std::array RoleGroup3 = {Column};
// The floor-to-wall connectors are ordered with the walls, while the connectors named from the
// wall come in the seventh group.
inline constexpr std::array RoleGroup4 = {Wall, StructuralWall, FloorToContinuousWallConnector, FloorToPlatformWallConnector};
inline constexpr std::array RoleGroup5 = {PrimaryBeam, SecondaryBeam};
inline constexpr std::array RoleGroup6 = {Bracing};
inline constexpr std::array RoleGroup7 = {BeamToBeamConnector, BeamToColumnConnector, BeamToColumnMidspanConnector,
	BeamToWallConnector, WallToFloorConnector, WallToFoundationConnector, ColumnToFloorConnector, WallToWallConnector};
// Spans let groups of different lengths share one array; they point at the constants above and own
// nothing. Index 0 is RoleGroup1. No role stands in two groups, so a role has at most one place in
// the order, and a new role should keep to that. An eighth group needs the count raised too, or
// the list fails to compile.
inline constexpr std::array<std::span<const EBFStructuralRole>, 7> RoleGroups = {
	RoleGroup1, RoleGroup2, RoleGroup3, RoleGroup4, RoleGroup5, RoleGroup6, RoleGroup7};

// Takes a span so that one function serves sets of any length, and being constexpr it can also run
// at compile time.
constexpr bool Contains(std::span<const EBFStructuralRole> Roles, EBFStructuralRole Role)
{
	// Scans from the front and stops at the first match; an empty set gives false.
	return std::find(Roles.begin(), Roles.end(), Role) != Roles.end();
}
}
