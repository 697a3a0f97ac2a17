#include "Source/Brackenfold/Frameworks/EventContext/BFEventName.h"

#include "Platform/Core/Hash/TypeHash.h"

#include <array>
#include <cstring>
#include <memory>
#include <mutex>
#include <unordered_set>

namespace
{
struct FNameHash
{
	using is_transparent = void;
	std::size_t operator()(std::string_view Name) const { return std::hash<std::string_view>()(Name); }
};

// The names kept for the run; never freed, so the events that point at them may outlive anything.
class FKeptNames
{
public:
	const std::string* Find(std::string_view Name)
	{
		const std::lock_guard<std::mutex> Lock(Mutex);
		const auto Found = Names.find(Name);
		if (Found != Names.end())
		{
			return &*Found;
		}
		if (Names.size() >= FBFEventName::MaxKeptNames)
		{
			return nullptr;
		}
		return &*Names.emplace(Name).first;
	}

private:
	std::mutex Mutex;
	std::unordered_set<std::string, FNameHash, std::equal_to<>> Names;
};

FKeptNames& KeptNames()
{
	static FKeptNames* Names = new FKeptNames();
	return *Names;
}

// Most names come from the same few literals: the last names met at an address, per thread, are
// found without hashing their text. The text is compared, so a buffer reused for another name is
// not mistaken for its former self.
struct FRecentName
{
	const char* Data = nullptr;
	const std::string* Kept = nullptr;
};
constexpr std::size_t NumRecentNames = 256;
thread_local std::array<FRecentName, NumRecentNames> RecentNames;

const std::string* FindKept(std::string_view Name)
{
	FRecentName& Recent = RecentNames[PointerHash(Name.data()) % NumRecentNames];
	if (Recent.Data == Name.data() && Recent.Kept != nullptr && *Recent.Kept == Name)
	{
		return Recent.Kept;
	}
	const std::string* Kept = KeptNames().Find(Name);
	if (Kept != nullptr)
	{
		Recent = FRecentName{Name.data(), Kept};
	}
	return Kept;
}
}

FBFEventName::FBFEventName(std::string_view Name)
	: Kept(FindKept(Name))
{
	if (Kept == nullptr)
	{
		Owned.assign(Name);
	}
}
