/*
 * Converts a product instance to and from JSON by way of its shared-document object, works out its
 * plan positions on first request, and hashes the fields that describe it apart from its instance
 * id.
 */
#include "Source/Brackenfold/Data/Structures/BFProductInstance.h"

#include "Platform/Core/Hash/TypeHash.h"
#include "Platform/Json/JsonObject.h"
#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaJson.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaLibraryTypes.h"

#include <cmath>

std::shared_ptr<FJsonObject> FBFProductInstance::GetJSONObject() const { return BFSchema::ToJsonObject(WriteCrdtObject()); }

void FBFProductInstance::InitFromJSONObject(std::shared_ptr<FJsonObject> JsonObject, UBFProjectData* /*Project*/)
{
	// A null object leaves the instance as it was.
	if (JsonObject == nullptr)
	{
		return;
	}
	InitFromCrdt(*BFSchema::ReadObjectFromJsonAs<BFSchema::productInstance>(JsonObject));
}

const std::vector<FVector2D>& FBFProductInstance::Get2DLogicalPositions()
{
	if (LogicalPositions2D.empty() && !LogicalPositions.empty())
	{
		// The floor of Z plus one half also rounds negative halves upward: 2.5 gives 3 and -2.5
		// gives -2.
		const auto RoundedHeight = [](const FVector& Position) { return std::floor(Position.Z + 0.5); };
		const double FirstHeight = RoundedHeight(LogicalPositions.front());
		for (const FVector& Position : LogicalPositions)
		{
			if (RoundedHeight(Position) == FirstHeight)
			{
				LogicalPositions2D.emplace_back(Position.X, Position.Y);
			}
		}
	}
	return LogicalPositions2D;
}

uint32 FBFProductInstance::GetSignatureHash() const
{
	uint32 Hash = HashCombine(GetTypeHash(OwnerId), GetTypeHash(ProductId));
	Hash = HashCombine(Hash, static_cast<uint32>(static_cast<uint8>(Role)));
	Hash = HashCombine(Hash, GetTypeHash(LevelId));
	// The default index of -1 enters the hash as 4294967295.
	return HashCombine(Hash, static_cast<uint32>(PrecursorIndex));
}
