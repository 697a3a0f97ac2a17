// FBFProductInstance: one calculated instance of a product on a level, with its analysis and
// physical positions, its owner and precursor, and the user's overrides.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"
#include "Platform/Core/Math/Vector.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Platform/Object/ObjectMacros.h"
#include "Source/Brackenfold/Data/Interfaces/BFSerializable.h"
#include "Source/Brackenfold/Data/Structures/BFPlanarHole.h"
#include "Source/Brackenfold/Data/Structures/BFProductInstanceOverrideProperties.h"
#include "Source/Brackenfold/Enums/BFFramingType.h"
#include "Source/Brackenfold/Enums/BFStructuralRole.h"
#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaValueWrappers.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypesFwd.h"

#include <memory>
#include <vector>

struct FBFProductInstance : public IBFSerializableLegacy
{
	DECLARE_STRUCT(FBFProductInstance)

	virtual ~FBFProductInstance() = default;

	// The instance's shared-document object, with the parameters its role and shape call for.
	virtual std::shared_ptr<BFSchema::productInstance> WriteCrdtObject() const;

	// Reads the document's instance into this one; the arrays it appends to (additional levels,
	// holes) grow, so it is meant for a new instance.
	void InitFromCrdt(const BFSchema::productInstance& Object);

	// The JSON form is the shared-document object's: written and read through the document's
	// writer and reader, so it carries what the document carries.
	std::shared_ptr<FJsonObject> GetJSONObject() const override;
	void InitFromJSONObject(std::shared_ptr<FJsonObject> JsonObject, UBFProjectData* Project) override;

	const std::vector<FVector>& GetLogicalPositions() const { return LogicalPositions; }
	void SetLogicalPositions(std::vector<FVector> Positions) { LogicalPositions = std::move(Positions); }

	// The X and Y of the logical positions that lie at the first position's height (heights
	// rounded to whole units, halves upward). Worked out once: later changes of the logical
	// positions do not refresh it.
	const std::vector<FVector2D>& Get2DLogicalPositions();
	// Forgets the worked-out plan positions, so the next Get2DLogicalPositions reads the logical
	// positions again.
	void Reset2DLogicalPositions() { LogicalPositions2D.clear(); }

	// The lookup2 chain over owner, product, role, level and precursor index; the instance id
	// does not enter it.
	uint32 GetSignatureHash() const;

	// Records each instance among the other's connections, duplicates and all.
	void ConnectWith(FBFProductInstance& Other)
	{
		ConnectedInstanceIds.push_back(Other.InstanceId);
		Other.ConnectedInstanceIds.push_back(InstanceId);
	}

	FGuid InstanceId;
	FGuid ProductId;
	FGuid VariantId;
	EBFStructuralRole Role = EBFStructuralRole::Undefined;

protected:
	std::vector<FVector> LogicalPositions;

private:
	std::vector<FVector2D> LogicalPositions2D;

public:
	DimensionalityWrapper Dimensionality{1};
	std::vector<FVector> PhysicalPositions;
	FVector UpVector = FVector(0.0, 0.0, 0.0);
	FVector ForwardVector = FVector(0.0, 0.0, 0.0);
	FVector DisplayOffset = FVector(0.0, 0.0, 0.0);
	FGuid OwnerId;
	FGuid LevelId;
	int32 PrecursorIndex = -1;
	int32 SignatureSuffix = -1;
	std::vector<FGuid> AdditionalLevelIds;
	FBFProductInstanceOverrideProperties OverrideProperties;
	bool bIsValid = true;
	std::vector<FGuid> Mates;
	FGuid SwapGroupId;
	std::vector<FGuid> ConnectedInstanceIds;
	NotchTypeWrapper NotchType;
	float NotchDepth = -1.0f;
	float NotchHeight = -1.0f;
	float NotchWidth = -1.0f;
	bool bIsGravityStructure = false;
	bool bIsLateralStructure = false;
	bool bIsProgramPartition = false;
	bool bIsFacadeWall = false;
	EBFFramingType FramingType = EBFFramingType::Undefined;
	std::vector<FBFPlanarHole> Holes;
	bool bTopOfStack = false;
	bool bBottomOfStack = false;
	float Area = 0.0f;
};
