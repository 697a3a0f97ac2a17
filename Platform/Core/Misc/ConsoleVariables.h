// Typed console variables. A TAutoConsoleVariable held in a static registers itself with the
// console manager while the program's statics are initialised and unregisters at exit.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Misc/ConsoleManager.h"

#include <atomic>
#include <mutex>
#include <string>
#include <string_view>

// One variable's value storage; readers on any thread see a whole value.
template <typename T>
class TConsoleVariable final : public IConsoleVariable
{
public:
	TConsoleVariable(const T& DefaultValue, std::string_view InHelp, EConsoleVariableFlags InFlags)
		: Value(DefaultValue)
		, Help(InHelp)
		, Flags(static_cast<uint32>(InFlags))
	{
	}

	using IConsoleVariable::Set;
	bool Set(std::string_view InValue, EConsoleVariableFlags SetBy = ECVF_SetByCode) override;

	int32 GetInt() const override;
	float GetFloat() const override;
	bool GetBool() const override;
	std::string GetString() const override;

	const std::string& GetHelp() const override { return Help; }
	EConsoleVariableFlags GetFlags() const override { return static_cast<EConsoleVariableFlags>(Flags.load(std::memory_order_relaxed)); }

	T GetValue() const;

private:
	bool CanChangeFrom(EConsoleVariableFlags SetBy) const;

	// Arithmetic values are atomics; the text value is guarded by WriteLock.
	std::conditional_t<std::is_same_v<T, std::string>, std::string, std::atomic<T>> Value;
	const std::string Help;
	std::atomic<uint32> Flags;
	mutable std::mutex WriteLock;
};

extern template class TConsoleVariable<int32>;
extern template class TConsoleVariable<bool>;
extern template class TConsoleVariable<float>;
extern template class TConsoleVariable<std::string>;

template <typename T>
class TAutoConsoleVariable
{
public:
	TAutoConsoleVariable(std::string_view Name, const T& DefaultValue, std::string_view Help, EConsoleVariableFlags Flags = ECVF_Default)
		: Variable(DefaultValue, Help, Flags)
	{
		IConsoleManager::Get().RegisterConsoleVariable(Name, Variable);
	}

	~TAutoConsoleVariable() { IConsoleManager::Get().UnregisterConsoleVariable(Variable); }

	TAutoConsoleVariable(const TAutoConsoleVariable&) = delete;
	TAutoConsoleVariable& operator=(const TAutoConsoleVariable&) = delete;

	// There is one copy of the value, so both readers see the latest set.
	T GetValueOnGameThread() const { return Variable.GetValue(); }
	T GetValueOnAnyThread() const { return Variable.GetValue(); }

	IConsoleVariable* AsVariable() { return &Variable; }
	IConsoleVariable* operator->() { return &Variable; }

private:
	TConsoleVariable<T> Variable;
};
