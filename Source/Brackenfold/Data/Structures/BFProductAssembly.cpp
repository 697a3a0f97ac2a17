#include "Source/Brackenfold/Data/Structures/BFProductAssembly.h"

#include "Source/Brackenfold/Data/Structures/BFLocalhubCadAssembly.h"

#include "Source/Brackenfold/BFStructuralRoleSets.h"

#include <algorithm>
#include <span>

std::shared_ptr<FJsonObject> FBFProductAssembly::GetJSONObject() const
{
	return ToLocalhubCadAssembly()->ToJson();
}

void FBFProductAssembly::InitFromJSONObject(std::shared_ptr<FJsonObject> JsonObject, UBFProjectData* /*Project*/)
{
	if (JsonObject != nullptr)
	{
		InitFromLocalhubJson(*JsonObject);
	}
}

void FBFProductAssembly::InitFromLocalhubJson(const FJsonObject& Json)
{
	InitFromLocalhubCadAssembly(FBFLocalhubCadAssembly::FromJson(Json));
}

void FBFProductAssembly::InitFromLocalhubCadAssembly(const FBFLocalhubCadAssembly& Message)
{
	AssemblyId = Message.id;
	NumPurlins = Message.numPurlins;
	bIsGravityStructure = Message.isGravityStructure;
	bIsLateralStructure = Message.isLateralStructure;
	bIsProgramPartition = Message.isProgramPartition;
	bIsFacade = Message.isFacadeWall;
	FramingType = Message.framingType;
	for (const std::shared_ptr<FBFLocalhubStructuralProductPrecursor>& Product : Message.products)
	{
		if (Product == nullptr)
		{
			continue;
		}
		FBFStructuralProductPrecursor& Precursor = Products.emplace_back();
		Precursor.FramingType = FramingType;
		Precursor.Role = Product->role;
		Precursor.ProductId = Product->productId;
		Precursor.DefaultVariant = Product->variantId;
		for (const std::shared_ptr<FBFLocalhubStructuralProductPrecursorProperty>& Property : Product->properties)
		{
			if (Property != nullptr)
			{
				Precursor.SetProperty(Property->propertyKey, FBFPrecursorPropertyValue::FromPropertyRecord(*Property));
			}
		}
	}
	const auto AnyRoleIn = [this](std::span<const EBFStructuralRole> Roles) {
		return std::any_of(Products.begin(), Products.end(),
			[Roles](const FBFStructuralProductPrecursor& Precursor) { return BFStructuralRoleSets::Contains(Roles, Precursor.Role); });
	};
	AssemblyType.Value = static_cast<uint32>(BFSchema::EAssemblyType::Frame);
	if (AnyRoleIn(BFStructuralRoleSets::WallRoles))
	{
		AssemblyType.Value = static_cast<uint32>(BFSchema::EAssemblyType::Wall);
	}
	if (AnyRoleIn(BFStructuralRoleSets::ToppingRoles))
	{
		AssemblyType.Value = static_cast<uint32>(BFSchema::EAssemblyType::Deck);
	}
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

int32 FBFProductAssembly::GetFramingMemberCount() const
{
	auto HasRole = [this](EBFStructuralRole Role) {
		return std::any_of(Products.begin(), Products.end(), [Role](const FBFStructuralProductPrecursor& Precursor) { return Precursor.Role == Role; });
	};
	return NumPurlins + (HasRole(EBFStructuralRole::PrimaryBeam) ? 2 : 0) + (HasRole(EBFStructuralRole::SecondaryBeam) ? 2 : 0);
}
