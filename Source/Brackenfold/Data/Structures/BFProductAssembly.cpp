/*
 * Moves a product assembly between its in-memory form and the page's record, and answers questions
 * about its precursors. Reading runs from JSON to record to assembly and writing takes the same
 * path backwards, so the JSON field names stay in the record's code. Reading appends to Products
 * and then derives the assembly type from the roles; that type is not part of the record, and
 * neither are the instance id and the outline.
 */
#include "Source/Brackenfold/Data/Structures/BFProductAssembly.h"

#include "Source/Brackenfold/UI/Controllers/Localhub/BFLocalhubCadAssembly.h"

#include "Source/Brackenfold/BFStructuralRoleSets.h"

#include <algorithm>
#include <span>

namespace
{
// The page may send a text that names no enumerator (255) or the Count marker; neither is a role
// or framing type that tables may be indexed by.
template <typename TEnum>
TEnum EnumeratorOrUndefined(TEnum Value)
{
	return static_cast<uint32>(Value) < static_cast<uint32>(TEnum::Count) ? Value : TEnum::Undefined;
}
}

std::shared_ptr<FJsonObject> FBFProductAssembly::GetJSONObject() const
{
	return ToLocalhubCadAssembly()->ToJson();
}

void FBFProductAssembly::InitFromJSONObject(std::shared_ptr<FJsonObject> JsonObject, UBFProjectData* /*Project*/)
{
	// A null object leaves the assembly as it was.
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
	AssemblyId = Message.Id;
	NumPurlins = Message.NumPurlins;
	bIsGravityStructure = Message.bIsGravityStructure;
	bIsLateralStructure = Message.bIsLateralStructure;
	bIsProgramPartition = Message.bIsProgramPartition;
	bIsFacade = Message.bIsFacadeWall;
	// Must be set before the loop, since each new precursor copies it.
	FramingType = EnumeratorOrUndefined(Message.FramingType);
	for (const std::shared_ptr<FBFLocalhubStructuralProductPrecursor>& Product : Message.Products)
	{
		if (Product == nullptr)
		{
			continue;
		}
		// The reference stays valid through the body because Products does not grow again until
		// the next pass.
		FBFStructuralProductPrecursor& Precursor = Products.emplace_back();
		Precursor.FramingType = FramingType;
		Precursor.Role = EnumeratorOrUndefined(Product->Role);
		Precursor.ProductId = Product->ProductId;
		Precursor.DefaultVariant = Product->VariantId;
		for (const std::shared_ptr<FBFLocalhubStructuralProductPrecursorProperty>& Property : Product->Properties)
		{
			if (Property != nullptr)
			{
				Precursor.SetProperty(Property->PropertyKey, FBFPrecursorPropertyValue::FromPropertyRecord(*Property));
			}
		}
	}
	// Looks at the whole list, so precursors present before this call also count towards the type.
	const auto AnyRoleIn = [this](std::span<const EBFStructuralRole> Roles) {
		return std::any_of(Products.begin(), Products.end(),
			[Roles](const FBFStructuralProductPrecursor& Precursor) { return BFStructuralRoleSets::Contains(Roles, Precursor.Role); });
	};
	// The later test wins: with a wall role and a topping role among the products, the type goes
	// from Frame to Wall and ends as Deck. With no products it stays Frame.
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
	Record->Id = AssemblyId;
	for (const FBFStructuralProductPrecursor& Precursor : Products)
	{
		// Precursors without a valid product id are left out, so three precursors of which one is
		// empty come back as two after a round trip.
		if (Precursor.ProductId.IsValid())
		{
			Record->Products.push_back(Precursor.ToLocalhubMessage());
		}
	}
	Record->NumPurlins = NumPurlins;
	Record->bIsGravityStructure = bIsGravityStructure;
	Record->bIsLateralStructure = bIsLateralStructure;
	Record->bIsProgramPartition = bIsProgramPartition;
	Record->bIsFacadeWall = bIsFacade;
	Record->FramingType = FramingType;
	return Record;
}

std::optional<FBFStructuralProductPrecursor> FBFProductAssembly::GetPrecursorByRole(EBFStructuralRole InRole) const
{
	for (const FBFStructuralProductPrecursor& Precursor : Products)
	{
		// A slot with the role but no product is passed over, so a later one that has a product
		// can still be found.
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
		// Only the role's presence counts, with or without a product id: 3 purlins and two primary
		// beam precursors give 3 + 2 = 5, not 7.
		return std::any_of(Products.begin(), Products.end(), [Role](const FBFStructuralProductPrecursor& Precursor) { return Precursor.Role == Role; });
	};
	return NumPurlins + (HasRole(EBFStructuralRole::PrimaryBeam) ? 2 : 0) + (HasRole(EBFStructuralRole::SecondaryBeam) ? 2 : 0);
}
