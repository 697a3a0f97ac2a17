// EBFStructuralErrorCode: the codes of the structural products' and the takedown's pipeline
// errors; the error list names each by its id text.
#pragma once

#include "Platform/Core/CoreTypes.h"

enum class EBFStructuralErrorCode : int32
{
	UndefinedError = 0,
	OverlappingBays = 1,
	NotchedBeamNotPerpendicular = 2,
	NoMidspanConnectorProductSet = 3,
	NoNotchedConnectorBeamToColumnSet = 4,
	MidSpanColumnCanOnlyHaveOneNotchedConnection = 5,
	MultipleBeamsCannotPassOverColumn = 6,
	NotchedBeamToWallConnectorsNotSupported = 7,
	NotchedBeamToBeamConnectorsNotSupported = 8,
	CannotMixNotchTypesOnColumn = 9,
	ColumnHasTooManyBeamConnections = 10,
	NonParallelShoulderNotches = 11,
	NonParallelGoalpostNotches = 12,
	ConnectorsNotCreatedDueToIntersection = 13,
	NoValidPanelSupports = 14,
	UnsupportedTakedownNode = 15,
	BeamInvalidSupports = 16,
	InternalTakedownError = 17,
};
