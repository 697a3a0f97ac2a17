// Small helpers of the broker tests: subscription keys, recording callbacks and scoped console values.
#pragma once

#include "Platform/Core/Guid.h"
#include "Platform/Core/Misc/ConsoleManager.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"

#include <string>
#include <vector>

inline FGuid TestKey(uint32 Number)
{
	// Only the last word varies, so equal numbers give equal keys and different numbers different
	// ones.
	return FGuid(0xB40CE700u, 0x5EEDu, 0x1234u, Number);
}

// What the callbacks heard, in order.
struct FHeardLog
{
	std::vector<std::string> Entries;

	auto Recorder(std::string Tag)
	{
		// Captures the log by raw pointer, so the log must stay at its address while the callback
		// can run. The target is dereferenced and must not be null.
		return [this, Tag = std::move(Tag)](UBFBaseDataObject* Target) { Entries.push_back(Tag + ":" + Target->GetName()); };
	}
	auto TagOnly(std::string Tag)
	{
		// Never touches the target, so null is fine here.
		return [this, Tag = std::move(Tag)](UBFBaseDataObject*) { Entries.push_back(Tag); };
	}
};

class FScopedConsoleVariable
{
public:
	FScopedConsoleVariable(const char* Name, const char* Value)
		: Variable(IConsoleManager::Get().FindConsoleVariable(Name))
	{
		if (Variable != nullptr)
		{
			// Read before the Set below overwrites it; the destructor puts it back. An unknown
			// name skips both.
			Previous = Variable->GetString();
			Variable->Set(Value, ECVF_SetByConsole);
		}
	}
	~FScopedConsoleVariable()
	{
		if (Variable != nullptr)
		{
			Variable->Set(Previous, ECVF_SetByConsole);
		}
	}

	IConsoleVariable* Variable;
	std::string Previous;
};
