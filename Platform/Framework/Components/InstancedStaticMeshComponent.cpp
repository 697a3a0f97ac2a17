/*
 * Keeps four parallel arrays in step for the instances of one mesh: matrix, previous matrix and id
 * at the instance's index, and a run of custom words starting at index times NumCustomDataFloats.
 * World-space input passes through ToRelative first, so the stored matrices do not depend on where
 * the component stands. An edit that succeeds ends in MarkRenderStateDirty, which raises the
 * render state serial. Indices are not stable, since a removal moves the last instance;
 * InstanceIdToIndex finds an instance by its id instead, and has to be rebuilt after InstanceIds
 * is edited directly.
 */
#include "Platform/Framework/Components/InstancedStaticMeshComponent.h"

#include "Platform/Core/Math/Box.h"
#include "Platform/Framework/Engine/StaticMesh.h"
#include "Platform/Object/Reflection/Registration.h"

#include <algorithm>
#include <bit>

int32 UInstancedStaticMeshComponent::AddInstance(const FTransform& InstanceTransform, bool bWorldSpace)
{
	const FMatrix Matrix = ToRelative(InstanceTransform, bWorldSpace).ToMatrixWithScale();
	PerInstanceSMData.push_back(Matrix);
	// Both matrices start equal, so a new instance shows no movement from an earlier place.
	PerInstancePrevTransform.push_back(Matrix);
	InstanceIds.push_back(-1);
	// Grows by one instance's worth of zeroed words; with no custom data the size stays as it is.
	PerInstanceSMCustomData.resize(PerInstanceSMCustomData.size() + static_cast<std::size_t>(NumCustomDataFloats), 0u);
	MarkRenderStateDirty();
	return GetInstanceCount() - 1;
}

std::vector<int32> UInstancedStaticMeshComponent::AddInstances(const std::vector<FTransform>& Transforms, bool bWorldSpace)
{
	std::vector<int32> Indices;
	Indices.reserve(Transforms.size());
	for (const FTransform& Transform : Transforms)
	{
		Indices.push_back(AddInstance(Transform, bWorldSpace));
	}
	return Indices;
}

bool UInstancedStaticMeshComponent::RemoveInstance(int32 InstanceIndex)
{
	// Also covers an empty component, where size() - 1 below would wrap around.
	if (!IsValidInstance(InstanceIndex))
	{
		return false;
	}
	const std::size_t Index = static_cast<std::size_t>(InstanceIndex);
	const std::size_t Last = PerInstanceSMData.size() - 1;
	const std::size_t Words = static_cast<std::size_t>(NumCustomDataFloats);
	InstanceIdToIndex.erase(InstanceIds[Index]);
	// Swap removal: the last instance overwrites the removed one in each array, then the tail is
	// dropped. With four instances, removing index 1 puts instance 3 at index 1 and leaves three,
	// so an index held for the last instance is stale afterwards. No other instance moves.
	PerInstanceSMData[Index] = PerInstanceSMData[Last];
	PerInstancePrevTransform[Index] = PerInstancePrevTransform[Last];
	InstanceIds[Index] = InstanceIds[Last];
	std::copy_n(PerInstanceSMCustomData.begin() + static_cast<std::ptrdiff_t>(Last * Words), Words,
		PerInstanceSMCustomData.begin() + static_cast<std::ptrdiff_t>(Index * Words));
	PerInstanceSMData.pop_back();
	PerInstancePrevTransform.pop_back();
	InstanceIds.pop_back();
	PerInstanceSMCustomData.resize(Last * Words);
	// Only a moved instance needs its map entry corrected. When the removed one was itself the
	// last, Index is now past the end of InstanceIds, so the size test has to come first.
	if (Index < Last && InstanceIds[Index] != -1)
	{
		InstanceIdToIndex[InstanceIds[Index]] = InstanceIndex;
	}
	MarkRenderStateDirty();
	return true;
}

bool UInstancedStaticMeshComponent::UpdateInstanceTransform(int32 InstanceIndex, const FTransform& NewInstanceTransform, bool bWorldSpace)
{
	if (!IsValidInstance(InstanceIndex))
	{
		return false;
	}
	FMatrix& Stored = PerInstanceSMData[static_cast<std::size_t>(InstanceIndex)];
	// Stored is a reference into the array, so the old matrix must be saved before the next line
	// overwrites it. After two updates in a row, the previous matrix is the one set by the first.
	PerInstancePrevTransform[static_cast<std::size_t>(InstanceIndex)] = Stored;
	Stored = ToRelative(NewInstanceTransform, bWorldSpace).ToMatrixWithScale();
	MarkRenderStateDirty();
	return true;
}

bool UInstancedStaticMeshComponent::GetInstanceTransform(int32 InstanceIndex, FTransform& OutTransform, bool bWorldSpace) const
{
	if (!IsValidInstance(InstanceIndex))
	{
		return false;
	}
	const FTransform Relative(PerInstanceSMData[static_cast<std::size_t>(InstanceIndex)]);
	OutTransform = bWorldSpace ? Relative * GetComponentTransform() : Relative;
	return true;
}

void UInstancedStaticMeshComponent::ClearInstances()
{
	PerInstanceSMData.clear();
	PerInstancePrevTransform.clear();
	PerInstanceSMCustomData.clear();
	InstanceIds.clear();
	InstanceIdToIndex.clear();
	MarkRenderStateDirty();
}

void UInstancedStaticMeshComponent::SetNumCustomDataFloats(int32 InNumCustomDataFloats)
{
	const std::size_t OldWords = static_cast<std::size_t>(NumCustomDataFloats);
	// A negative count is treated as zero, which drops the custom data.
	const std::size_t NewWords = static_cast<std::size_t>(std::max<int32>(InNumCustomDataFloats, 0));
	std::vector<uint32> Resized(PerInstanceSMData.size() * NewWords, 0u);
	for (std::size_t Instance = 0; Instance < PerInstanceSMData.size(); ++Instance)
	{
		// The stride changes, so a plain resize would shift words between instances. Going from 2
		// to 3 words, a b | c d becomes a b 0 | c d 0; going from 2 to 1 keeps a | c.
		std::copy_n(PerInstanceSMCustomData.begin() + static_cast<std::ptrdiff_t>(Instance * OldWords), std::min(OldWords, NewWords),
			Resized.begin() + static_cast<std::ptrdiff_t>(Instance * NewWords));
	}
	PerInstanceSMCustomData = std::move(Resized);
	NumCustomDataFloats = static_cast<int32>(NewWords);
	MarkRenderStateDirty();
}

bool UInstancedStaticMeshComponent::SetCustomDataValue(int32 InstanceIndex, int32 CustomDataIndex, float Value)
{
	// The bits are stored, not a converted number: 1.0f becomes 0x3F800000.
	return SetCustomDataWord(InstanceIndex, CustomDataIndex, std::bit_cast<uint32>(Value));
}

bool UInstancedStaticMeshComponent::SetCustomDataWord(int32 InstanceIndex, int32 CustomDataIndex, uint32 Word)
{
	if (!IsValidCustomData(InstanceIndex, CustomDataIndex))
	{
		return false;
	}
	// With 3 words per instance, word 1 of instance 2 is at 2 * 3 + 1 = 7.
	PerInstanceSMCustomData[static_cast<std::size_t>(InstanceIndex * NumCustomDataFloats + CustomDataIndex)] = Word;
	MarkRenderStateDirty();
	return true;
}

// Returns 0 for an index out of range, which a caller cannot tell from a stored zero.
uint32 UInstancedStaticMeshComponent::GetCustomDataWord(int32 InstanceIndex, int32 CustomDataIndex) const
{
	return IsValidCustomData(InstanceIndex, CustomDataIndex)
		? PerInstanceSMCustomData[static_cast<std::size_t>(InstanceIndex * NumCustomDataFloats + CustomDataIndex)]
		: 0u;
}

float UInstancedStaticMeshComponent::GetCustomDataValue(int32 InstanceIndex, int32 CustomDataIndex) const
{
	return std::bit_cast<float>(GetCustomDataWord(InstanceIndex, CustomDataIndex));
}

int32 UInstancedStaticMeshComponent::GetInstanceIndexForId(int32 InstanceId) const
{
	const auto Found = InstanceIdToIndex.find(InstanceId);
	return Found == InstanceIdToIndex.end() ? -1 : Found->second;
}

void UInstancedStaticMeshComponent::RebuildInstanceIdMap()
{
	InstanceIdToIndex.clear();
	InstanceIdToIndex.reserve(InstanceIds.size());
	for (std::size_t Index = 0; Index < InstanceIds.size(); ++Index)
	{
		// If an id occurs twice, the later position wins.
		InstanceIdToIndex[InstanceIds[Index]] = static_cast<int32>(Index);
	}
}

FBoxSphereBounds UInstancedStaticMeshComponent::CalcBounds(const FTransform& LocalToWorld) const
{
	if (StaticMesh == nullptr || StaticMesh->GetMeshData().Positions.empty() || PerInstanceSMData.empty())
	{
		// Skips the direct parent class on purpose of the result: its bounds would enclose the
		// mesh drawn once at the component, even with no instances. This gives a point at the
		// component's location.
		return UPrimitiveComponent::CalcBounds(LocalToWorld);
	}
	const FMatrix ComponentToWorld = LocalToWorld.ToMatrixWithScale();
	FBox Box;
	for (const FMatrix& Instance : PerInstanceSMData)
	{
		// The instance matrix applies first, then the component's. The cost is instances times
		// vertices.
		const FMatrix InstanceToWorld = Instance * ComponentToWorld;
		for (const FVector& Position : StaticMesh->GetMeshData().Positions)
		{
			Box += FVector(InstanceToWorld.TransformPosition(Position));
		}
	}
	return FBoxSphereBounds(Box);
}

FTransform UInstancedStaticMeshComponent::ToRelative(const FTransform& Transform, bool bWorldSpace) const
{
	return bWorldSpace ? Transform.GetRelativeTransform(GetComponentTransform()) : Transform;
}

bool UInstancedStaticMeshComponent::IsValidCustomData(int32 InstanceIndex, int32 CustomDataIndex) const
{
	return IsValidInstance(InstanceIndex) && CustomDataIndex >= 0 && CustomDataIndex < NumCustomDataFloats;
}

IMPLEMENT_CLASS(UInstancedStaticMeshComponent, "/Script/Engine")
{
	Class.Property("NumCustomDataFloats", &ThisClass::NumCustomDataFloats);
}
