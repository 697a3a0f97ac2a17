// Every typed-message record decoded from arbitrary JSON, then written and read again: nothing may
// crash, and the second reading lists no errors (what the writer writes reads back whole).
#include "Platform/Json/JsonReader.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFLocalhubGravityTakeDownGraphUpdate.h"
#include "Source/Brackenfold/UI/Controllers/Localhub/BFLocalhubGltfAssetGet.h"
#include "Source/Brackenfold/UI/Controllers/Localhub/BFLocalhubIncomingMessages.h"
#include "Source/Brackenfold/UI/Controllers/Localhub/BFLocalhubOutgoingMessages.h"
#include "Source/Brackenfold/UI/Controllers/Localhub/BFLocalhubProductInstanceSetHighlighted.h"
#include "Source/Brackenfold/UI/Controllers/Localhub/BFLocalhubSnappingSettingsUpdate.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace
{
template <typename RecordType>
void RoundTrip(const FJsonObject& Json)
{
	const TBFLocalhubDecoded<RecordType> First = RecordType::Decode(Json);
	const TBFLocalhubDecoded<RecordType> Second = RecordType::Decode(*First.Record.ToJson());
	// Enumerations that named nothing are written as "" and read as nothing again; anything
	// else written must read back.
	for (const FBFLocalhubDecodeError& Error : Second.Errors)
	{
		if (std::string_view(Error.Reason) != "names no enumerator")
		{
			std::abort();
		}
	}
}

template <typename... RecordTypes>
void RoundTripAll(const FJsonObject& Json)
{
	(RoundTrip<RecordTypes>(Json), ...);
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	const TJsonReadResult<FJsonObject> Read = FJsonReader::ReadObject(std::string_view(reinterpret_cast<const char*>(Data), Size));
	if (!Read.IsOk())
	{
		return 0;
	}
	RoundTripAll<FBFLocalhubApplicationUpdateRequest, FBFLocalhubExplodePurlins, FBFLocalhubGltfAssetGet,
		FBFLocalhubGravityTakeDownGraphRequestUpdate, FBFLocalhubGravityVisualizationModeUpdate, FBFLocalhubOverlayComplete,
		FBFLocalhubProductInstanceSetHighlighted, FBFLocalhubProductInstanceSetStyle, FBFLocalhubReorderDesignOptions, FBFLocalhubRotateObjects,
		FBFLocalhubSnappingSettingsUpdate, FBFLocalhubStructuralAssemblyToolStart, FBFLocalhubCadAssembly, FBFLocalhubProductVariantPool,
		FBFLocalhubVisibilityLayer, FBFLocalhubGltfAssetsRequestGet, FBFLocalhubGravityTakeDownGraphInvalidate, FBFLocalhubRequestIoSuspense,
		FBFLocalhubRequestStartDefaultAssemblyTool, FBFLocalhubSelectionSettingsUpdate, FBFLocalhubVisibilitySettingsUpdate,
		FBFLocalhubGravityTakeDownGraphUpdate>(*Read.GetValue());
	return 0;
}
