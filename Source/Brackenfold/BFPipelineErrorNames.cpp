/*
 * Maps numeric error codes and sources to fixed texts, by array position for codes and by a switch
 * for sources; unknown values get a default text.
 */
#include "Source/Brackenfold/BFPipelineErrorNames.h"

#include <array>

namespace BFPipelineErrorNames
{
namespace
{
// The position is the code: 3 gives "noMidspanConnectorProductSet". Inserting or reordering texts
// would change the meaning of the codes after them.
constexpr std::array<std::string_view, 18> ErrorIdentifiers = {
	"undefinedError",
	"overlappingBays",
	"notchedBeamNotPerpendicular",
	"noMidspanConnectorProductSet",
	"noNotchedConnectorBeamToColumnSet",
	"midSpanColumnCanOnlyHaveOneNotchedConnection",
	"multipleBeamsCannotPassOverColumn",
	"notchedBeamToWallConnectorsNotSupported",
	"notchedBeamToBeamConnectorsNotSupported",
	"cannotMixNotchTypesOnColumn",
	"columnHasTooManyBeamConnections",
	"nonParallelShoulderNotches",
	"nonParallelGoalpostNotches",
	"connectorsNotCreatedDueToIntersection",
	"noValidPanelSupports",
	"unsupportedTakedownNode",
	"beamInvalidSupports",
	"internalTakedownError",
};
}

std::string_view GetErrorIdentifier(uint32 Code)
{
	// Code 18 is the first past the end and falls back to entry 0.
	return Code < ErrorIdentifiers.size() ? ErrorIdentifiers[Code] : ErrorIdentifiers[0];
}

std::string_view GetErrorSourceName(uint8 Source)
{
	switch (Source)
	{
	case 2:
		return "productCalculator";
	case 3:
		return "takedownCalculator";
	default:
		return "invalid";
	}
}
}
