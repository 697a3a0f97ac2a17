// FBFProductAssembly: the products a bay, deck or wall is built from, with the flags that say what
// the assembly carries. Each new assembly draws an instance id of its own.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Platform/Object/ObjectMacros.h"
#include "Source/Brackenfold/Data/Structures/BFSerializableStructLegacy.h"
#include "Source/Brackenfold/Data/Structures/BFStructuralProductPrecursor.h"
#include "Source/Brackenfold/Enums/BFFramingType.h"
#include "Source/Brackenfold/Enums/BFStructuralRole.h"
#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaValueWrappers.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypesFwd.h"

#include <memory>
#include <optional>
#include <vector>

struct FBFLocalhubCadAssembly;

struct FBFProductAssembly : public FBFSerializableStructLegacy
{
	DECLARE_STRUCT(FBFProductAssembly)

	FGuid InstanceId = FGuid::NewGuid();
	FGuid AssemblyId;
	std::vector<FVector2D> PerimeterPoints;
	std::vector<FBFStructuralProductPrecursor> Products;
	int32 NumPurlins = 0;
	bool bIsGravityStructure = false;
	bool bIsLateralStructure = false;
	bool bIsProgramPartition = false;
	bool bIsFacade = false;
	AssemblyTypeWrapper AssemblyType;
	EBFFramingType FramingType = EBFFramingType::Undefined;

	// The purlins, plus two for primary beams and two for secondary beams when any precursor has
	// that role.
	[[nodiscard]] int32 GetFramingMemberCount() const;

	// Reads the document's assembly into this one. Its precursors are appended to those already
	// here, so it is meant for a new assembly. Without "originalAssemblyId" the assembly id is drawn
	// anew on every read.
	void InitFromCrdt(const BFSchema::productAssembly& Object);
	// Reads a page message "cadAssembly": id, purlins, flags, framing type and precursors (appended),
	// and the assembly type the precursors' roles make (deck over wall over frame).
	void InitFromLocalhubJson(const FJsonObject& Json);
	void InitFromLocalhubCadAssembly(const FBFLocalhubCadAssembly& Message);

	// The page message "cadAssembly".
	std::shared_ptr<FJsonObject> GetJSONObject() const override;
	// Reads the page message "cadAssembly" (as InitFromLocalhubJson).
	void InitFromJSONObject(std::shared_ptr<FJsonObject> JsonObject, UBFProjectData* Project) override;

	// The page record: the precursors that name a product, in order, then the assembly's id,
	// purlin count, flags and framing type.
	std::shared_ptr<FBFLocalhubCadAssembly> ToLocalhubCadAssembly() const;
	std::shared_ptr<FBFLocalhubCadAssembly> ToLocalhubMessage() const { return ToLocalhubCadAssembly(); }

	// A copy of the first precursor with the role and a product id.
	std::optional<FBFStructuralProductPrecursor> GetPrecursorByRole(EBFStructuralRole InRole) const;

	// Same assembly id, purlin count and precursors position by position. The instance id, the
	// outline, the flags, the assembly type and the framing type are not compared.
	friend bool operator==(const FBFProductAssembly& A, const FBFProductAssembly& B);
};
