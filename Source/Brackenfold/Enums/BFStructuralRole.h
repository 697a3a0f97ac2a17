// EBFStructuralRole: the role of a structural product.
#pragma once

#include "Source/Brackenfold/Enums/BFReflectedEnum.h"

// Roles 1 to 8 are the products that are not connectors and 9 to 23 are the connectors, so a value
// from BeamToColumnConnector up to but not including Count is a connector. Inserting a role in the
// middle renumbers those after it and can break this split.
#define BF_ENUM_EBFStructuralRole(X) \
	X(Undefined, 0) \
	X(Column, 1) \
	X(PrimaryBeam, 2) \
	X(SecondaryBeam, 3) \
	X(StructuralTopping, 4) \
	X(NonStructuralTopping, 5) \
	X(Wall, 6) \
	X(StructuralWall, 7) \
	X(Bracing, 8) \
	X(BeamToColumnConnector, 9) \
	X(BeamToColumnMidspanConnector, 10) \
	X(BeamToBeamConnector, 11) \
	X(BeamToWallConnector, 12) \
	X(ColumnToColumnConnector, 13) \
	X(ColumnToBeamConnector, 14) \
	X(ColumnToFoundationConnector, 15) \
	X(ColumnToFloorConnector, 16) \
	X(WallToFloorConnector, 17) \
	X(WallToFoundationConnector, 18) \
	X(WallToWallConnector, 19) \
	X(PanelSplineMajorAxisConnector, 20) \
	X(PanelSplineMinorAxisConnector, 21) \
	X(FloorToPlatformWallConnector, 22) \
	X(FloorToContinuousWallConnector, 23) \
	X(Count, 24)

BF_DECLARE_REFLECTED_ENUM(EBFStructuralRole, uint8, BF_ENUM_EBFStructuralRole)
