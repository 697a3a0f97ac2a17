#include "Source/Brackenfold/Data/Structures/BFProductAssembly.h"

#include "Source/Brackenfold/Data/Structures/BFLocalhubCadAssembly.h"

std::shared_ptr<FJsonObject> FBFProductAssembly::GetJSONObject() const
{
	return ToLocalhubCadAssembly()->ToJson();
}

void FBFProductAssembly::InitFromJSONObject(std::shared_ptr<FJsonObject> /*JsonObject*/, UBFProjectData* /*Project*/)
{
}

std::shared_ptr<FBFLocalhubCadAssembly> FBFProductAssembly::ToLocalhubCadAssembly() const
{
	auto Record = std::make_shared<FBFLocalhubCadAssembly>();
	Record->id = AssemblyId;
	for (const FBFStructuralProductPrecursor& Precursor : Products)
	{
		if (Precursor.ProductId.IsValid())
		{
			Record->products.push_back(Precursor.ToLocalhubMessage());
		}
	}
	Record->numPurlins = NumPurlins;
	Record->isGravityStructure = bIsGravityStructure;
	Record->isLateralStructure = bIsLateralStructure;
	Record->isProgramPartition = bIsProgramPartition;
	Record->isFacadeWall = bIsFacade;
	Record->framingType = FramingType;
	return Record;
}

std::optional<FBFStructuralProductPrecursor> FBFProductAssembly::GetPrecursorByRole(EBFStructuralRole InRole) const
{
	for (const FBFStructuralProductPrecursor& Precursor : Products)
	{
		if (Precursor.Role == InRole && Precursor.ProductId.IsValid())
		{
			return Precursor;
		}
	}
	return std::nullopt;
}

bool operator==(const FBFProductAssembly& A, const FBFProductAssembly& B)
{
	return A.AssemblyId == B.AssemblyId && A.NumPurlins == B.NumPurlins && A.Products == B.Products;
}
