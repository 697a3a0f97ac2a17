// FInstanceUpdateCmdBuffer: the changes an instanced mesh component made to its instances since the
// buffer was last reset, in the order they were made; the renderer applies only these. Custom data
// travels as raw 32-bit words.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/Matrix.h"

#include <vector>

struct FInstanceUpdateCmdBuffer
{
	enum class EUpdateCommandType : uint8
	{
		Add,
		Update,
		Remove,
		CustomData,
	};

	struct FInstanceUpdateCommand
	{
		EUpdateCommandType Type = EUpdateCommandType::Add;
		// The instance index changed; -1 for an add, whose place is known only once it is appended.
		int32 InstanceIndex = -1;
		// The new instance's id (adds only).
		int32 InstanceId = -1;
		FMatrix XForm;
		FMatrix PreviousXForm;
		std::vector<uint32> CustomDataFloats;
	};

	void Reset()
	{
		Cmds.clear();
		NumAdds = 0;
		NumEdits = 0;
	}

	void AddInstance(int32 InstanceId, const FMatrix& XForm, const FMatrix& PreviousXForm, std::vector<uint32> CustomData)
	{
		Cmds.push_back({EUpdateCommandType::Add, -1, InstanceId, XForm, PreviousXForm, std::move(CustomData)});
		++NumAdds;
	}
	void UpdateInstance(int32 InstanceIndex, const FMatrix& XForm, const FMatrix& PreviousXForm)
	{
		Cmds.push_back({EUpdateCommandType::Update, InstanceIndex, -1, XForm, PreviousXForm, {}});
		++NumEdits;
	}
	void SetCustomData(int32 InstanceIndex, std::vector<uint32> CustomData)
	{
		Cmds.push_back({EUpdateCommandType::CustomData, InstanceIndex, -1, FMatrix(), FMatrix(), std::move(CustomData)});
		++NumEdits;
	}
	void RemoveInstance(int32 InstanceIndex)
	{
		Cmds.push_back({EUpdateCommandType::Remove, InstanceIndex, -1, FMatrix(), FMatrix(), {}});
		++NumEdits;
	}

	[[nodiscard]] int32 NumCommands() const { return static_cast<int32>(Cmds.size()); }

	std::vector<FInstanceUpdateCommand> Cmds;
	int32 NumCustomDataFloats = 0;
	int32 NumAdds = 0;
	int32 NumEdits = 0;
};
