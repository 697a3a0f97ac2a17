// FBFEventName: the name of an event of an event graph. Broadcasts name their events after their
// call sites, so a few hundred names are met over and over: such a name is kept once for the whole
// run and every event named so points at that one copy; past a bound on the names kept, a name is
// held by its event. Reads like the std::string it stands for.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

class FBFEventName
{
public:
	FBFEventName() = default;
	explicit FBFEventName(std::string_view Name);

	const std::string& Get() const { return Kept != nullptr ? *Kept : Owned; }
	operator const std::string&() const { return Get(); }
	operator std::string_view() const { return Get(); }
	const char* c_str() const { return Get().c_str(); }
	std::size_t size() const { return Get().size(); }
	bool empty() const { return Get().empty(); }

	friend bool operator==(const FBFEventName& A, const FBFEventName& B) { return A.Get() == B.Get(); }
	friend bool operator==(const FBFEventName& A, std::string_view B) { return A.Get() == B; }
	friend bool operator==(const FBFEventName& A, const std::string& B) { return A.Get() == B; }
	friend bool operator==(const FBFEventName& A, const char* B) { return A.Get() == B; }
	friend std::ostream& operator<<(std::ostream& Stream, const FBFEventName& Name) { return Stream << Name.Get(); }

	// How many names the run keeps at most.
	static constexpr std::size_t MaxKeptNames = 8192;

private:
	// The run's copy, or null when the name is held in Owned.
	const std::string* Kept = nullptr;
	std::string Owned;
};
