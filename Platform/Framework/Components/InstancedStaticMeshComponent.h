// UInstancedStaticMeshComponent: draws its static mesh once per instance. Each instance has a
// matrix (relative to the component), the matrix it had before its last move, an id and
// NumCustomDataFloats custom values, which the materials read; custom values are kept as raw 32-bit
// words so that integer bit patterns pass through unchanged. The arrays are public, as the engine
// has them, for code that edits instances in bulk; whoever edits them keeps them in step and
// records the changes in InstanceUpdateCmdBuffer.
#pragma once

#include "Platform/Core/Math/Matrix.h"
#include "Platform/Core/Math/Transform.h"
#include "Platform/Framework/Components/InstanceUpdateCmdBuffer.h"
#include "Platform/Framework/Components/StaticMeshComponent.h"

#include <unordered_map>
#include <vector>

class UInstancedStaticMeshComponent : public UStaticMeshComponent
{
	DECLARE_CLASS(UInstancedStaticMeshComponent, UStaticMeshComponent)

public:
	// The new instance's index; it has no id (-1). A world-space transform is taken relative to the
	// component.
	int32 AddInstance(const FTransform& InstanceTransform, bool bWorldSpace = false);
	std::vector<int32> AddInstances(const std::vector<FTransform>& InstanceTransforms, bool bWorldSpace = false);
	// False for an index out of range. The last instance moves into a removed one's place.
	bool RemoveInstance(int32 InstanceIndex);
	bool UpdateInstanceTransform(int32 InstanceIndex, const FTransform& NewInstanceTransform, bool bWorldSpace = false);
	// False for an index out of range.
	bool GetInstanceTransform(int32 InstanceIndex, FTransform& OutTransform, bool bWorldSpace = false) const;
	void ClearInstances();
	int32 GetInstanceCount() const { return static_cast<int32>(PerInstanceSMData.size()); }
	bool IsValidInstance(int32 InstanceIndex) const { return InstanceIndex >= 0 && InstanceIndex < GetInstanceCount(); }

	// Resizes every instance's custom data (new words are zero).
	void SetNumCustomDataFloats(int32 InNumCustomDataFloats);
	int32 GetNumCustomDataFloats() const { return NumCustomDataFloats; }
	// False for an instance or data index out of range.
	bool SetCustomDataValue(int32 InstanceIndex, int32 CustomDataIndex, float Value);
	bool SetCustomDataWord(int32 InstanceIndex, int32 CustomDataIndex, uint32 Word);
	// NumCustomDataFloats words per instance, instance by instance.
	const std::vector<uint32>& GetPerInstanceCustomData() const { return PerInstanceSMCustomData; }
	uint32 GetCustomDataWord(int32 InstanceIndex, int32 CustomDataIndex) const;
	float GetCustomDataValue(int32 InstanceIndex, int32 CustomDataIndex) const;

	// The index of the instance with the id; -1 when none has it.
	int32 GetInstanceIndexForId(int32 InstanceId) const;
	// Maps every id of InstanceIds to its position.
	void RebuildInstanceIdMap();

	FBoxSphereBounds CalcBounds(const FTransform& LocalToWorld) const override;

	int32 NumCustomDataFloats = 0;
	std::vector<FMatrix> PerInstanceSMData;
	std::vector<FMatrix> PerInstancePrevTransform;
	std::vector<uint32> PerInstanceSMCustomData;
	std::vector<int32> InstanceIds;
	std::unordered_map<int32, int32> InstanceIdToIndex;
	FInstanceUpdateCmdBuffer InstanceUpdateCmdBuffer;

private:
	FTransform ToRelative(const FTransform& Transform, bool bWorldSpace) const;
	bool IsValidCustomData(int32 InstanceIndex, int32 CustomDataIndex) const;
};
