/*
 * Maps lower-cased names to console variables, so that they can be found, created, set and listed
 * by name. A registered variable is held as a bare pointer and must be unregistered before it
 * dies; one created on demand is owned by its map entry. The mutex guards the map, not the values:
 * it is released before Set or a visitor runs.
 */
#include "Platform/Core/Misc/ConsoleManager.h"

#include "Platform/Core/Misc/ConsoleVariables.h"
#include "Platform/Core/String/StringUtils.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace
{
class FConsoleManager final : public IConsoleManager
{
public:
	IConsoleVariable* FindConsoleVariable(std::string_view Name) const override
	{
		std::lock_guard Guard(Lock);
		const auto Found = Entries.find(FStringUtils::ToLower(Name));
		return Found == Entries.end() ? nullptr : Found->second.Variable;
	}

	IConsoleVariable* FindOrAddConsoleVariable(std::string_view Name) override
	{
		std::lock_guard Guard(Lock);
		FEntry& Entry = Entries[FStringUtils::ToLower(Name)];
		// The lookup above inserts an empty entry for a new name; a null Variable marks it as
		// still to be filled.
		if (Entry.Variable == nullptr)
		{
			Entry.Name = std::string(Name);
			Entry.Owned = std::make_unique<TConsoleVariable<std::string>>(std::string(), std::string_view(), ECVF_CreatedFromIni);
			Entry.Variable = Entry.Owned.get();
		}
		return Entry.Variable;
	}

	bool SetConsoleVariable(std::string_view Name, std::string_view Value, EConsoleVariableFlags SetBy) override
	{
		return FindOrAddConsoleVariable(Name)->Set(Value, SetBy);
	}

	bool ProcessUserConsoleInput(std::string_view Input) override
	{
		Input = FStringUtils::TrimView(Input);
		size_t NameEnd = 0;
		while (NameEnd < Input.size() && !FStringUtils::IsWhitespace(Input[NameEnd]))
		{
			++NameEnd;
		}
		IConsoleVariable* Variable = NameEnd == 0 ? nullptr : FindConsoleVariable(Input.substr(0, NameEnd));
		if (Variable == nullptr)
		{
			return false;
		}
		std::string_view Value = FStringUtils::TrimView(Input.substr(NameEnd));
		// The size test keeps a lone quote from counting as both the opening and the closing one.
		// A value of "" becomes empty and so sets nothing.
		if (Value.size() >= 2 && Value.front() == '"' && Value.back() == '"')
		{
			Value = Value.substr(1, Value.size() - 2);
		}
		if (!Value.empty())
		{
			// The result is dropped: the caller learns that the name exists, not that the value
			// was taken.
			Variable->Set(Value, ECVF_SetByConsole);
		}
		return true;
	}

	void ForEachConsoleVariable(const std::function<void(const std::string& Name, IConsoleVariable& Variable)>& Visitor) const override
	{
		// The visitor runs on a copy without the lock, so it may call back into the manager; the
		// mutex is not recursive. It must not destroy a variable still to be visited, whose
		// pointer is already in the copy.
		std::vector<std::pair<std::string, IConsoleVariable*>> Snapshot;
		{
			std::lock_guard Guard(Lock);
			Snapshot.reserve(Entries.size());
			for (const auto& [Key, Entry] : Entries)
			{
				Snapshot.emplace_back(Entry.Name, Entry.Variable);
			}
		}
		for (const auto& [Name, Variable] : Snapshot)
		{
			Visitor(Name, *Variable);
		}
	}

	void RegisterConsoleVariable(std::string_view Name, IConsoleVariable& Variable) override
	{
		std::lock_guard Guard(Lock);
		// A name already created by FindOrAddConsoleVariable counts as taken too, so registration
		// has to come before the first set by name.
		const auto [Where, bAdded] = Entries.try_emplace(FStringUtils::ToLower(Name));
		if (!bAdded)
		{
			std::fprintf(stderr, "Console variable registered twice: %.*s\n", static_cast<int>(Name.size()), Name.data());
			std::abort();
		}
		Where->second.Name = std::string(Name);
		Where->second.Variable = &Variable;
	}

	void UnregisterConsoleVariable(IConsoleVariable& Variable) override
	{
		std::lock_guard Guard(Lock);
		// Searches by address, as the caller passes no name; an unknown variable is ignored.
		for (auto Entry = Entries.begin(); Entry != Entries.end(); ++Entry)
		{
			if (Entry->second.Variable == &Variable)
			{
				Entries.erase(Entry);
				return;
			}
		}
	}

private:
	struct FEntry
	{
		std::string Name;
		IConsoleVariable* Variable = nullptr;
		// Set only for variables created by name.
		std::unique_ptr<IConsoleVariable> Owned;
	};

	mutable std::mutex Lock;
	std::map<std::string, FEntry> Entries;
};
}

IConsoleManager& IConsoleManager::Get()
{
	// Built on first use, so registrations from any static initialiser find it; never destroyed,
	// so variables unregistering during exit still reach it.
	static IConsoleManager* const Instance = new FConsoleManager();
	return *Instance;
}
