// FStructuralRoleSet: a fixed set of structural roles, and the role sets on which the gravity
// graph and the connection index decide what an instance is.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Source/Brackenfold/Enums/BFStructuralRole.h"

#include <initializer_list>

namespace BF::BuildingAnalysis
{
// Holds the set as a 32-bit mask with one bit per role value, so a lookup is a single AND and the
// sets below can be compile-time constants. Roles with values 3 and 5 give 8 | 32 = 40; asking for
// value 4 tests 16 and finds nothing.
class FStructuralRoleSet
{
public:
	constexpr FStructuralRoleSet(std::initializer_list<EBFStructuralRole> Roles)
	{
		for (EBFStructuralRole Role : Roles)
		{
			// OR makes a role listed twice harmless.
			Bits |= Bit(Role);
		}
	}

	[[nodiscard]] constexpr bool Contains(EBFStructuralRole Role) const { return (Bits & Bit(Role)) != 0; }

private:
	static constexpr uint32 Bit(EBFStructuralRole Role)
	{
		const uint32 Value = static_cast<uint8>(Role);
		// Shifting a 32-bit value by 32 or more is undefined, so such a role gets no bit and
		// Contains answers false for it.
		return Value < 32 ? (1u << Value) : 0u;
	}

	uint32 Bits = 0;
};

// Growing the enum past 32 roles stops the build here, instead of letting the extra roles silently
// drop out of every set.
static_assert(static_cast<uint8>(EBFStructuralRole::Count) <= 32);


// The sets overlap: StructuralWall is also in WallRoles, so belonging to one set does not rule out
// another.
inline constexpr FStructuralRoleSet AccumulatorRoles{EBFStructuralRole::Column, EBFStructuralRole::StructuralWall};
inline constexpr FStructuralRoleSet BeamRoles{EBFStructuralRole::PrimaryBeam, EBFStructuralRole::SecondaryBeam};
inline constexpr FStructuralRoleSet ToppingRoles{EBFStructuralRole::StructuralTopping, EBFStructuralRole::NonStructuralTopping};
inline constexpr FStructuralRoleSet WallRoles{EBFStructuralRole::Wall, EBFStructuralRole::StructuralWall};
// The two panel spline connectors are not connectors of the load path.
inline constexpr FStructuralRoleSet ConnectorRoles{EBFStructuralRole::BeamToBeamConnector, EBFStructuralRole::BeamToColumnConnector, EBFStructuralRole::ColumnToBeamConnector,
	EBFStructuralRole::BeamToColumnMidspanConnector, EBFStructuralRole::BeamToWallConnector, EBFStructuralRole::ColumnToColumnConnector, EBFStructuralRole::ColumnToFoundationConnector,
	EBFStructuralRole::ColumnToFloorConnector, EBFStructuralRole::WallToFoundationConnector, EBFStructuralRole::WallToFloorConnector, EBFStructuralRole::WallToWallConnector,
	EBFStructuralRole::FloorToPlatformWallConnector, EBFStructuralRole::FloorToContinuousWallConnector};
// WallRoles plus three wall connectors; BeamToWallConnector and the floor-to-wall connectors are
// left out.
inline constexpr FStructuralRoleSet WallRelatedRoles{EBFStructuralRole::Wall, EBFStructuralRole::StructuralWall, EBFStructuralRole::WallToFoundationConnector, EBFStructuralRole::WallToFloorConnector,
	EBFStructuralRole::WallToWallConnector};
inline constexpr FStructuralRoleSet ExcludedRoles{EBFStructuralRole::NonStructuralTopping, EBFStructuralRole::Wall, EBFStructuralRole::Bracing, EBFStructuralRole::PanelSplineMajorAxisConnector,
	EBFStructuralRole::PanelSplineMinorAxisConnector};
inline constexpr FStructuralRoleSet FloorToWallConnectorRoles{EBFStructuralRole::FloorToContinuousWallConnector, EBFStructuralRole::FloorToPlatformWallConnector};
}
