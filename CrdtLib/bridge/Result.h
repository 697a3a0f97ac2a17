#pragma once

#include <string>
#include <utility>
#include <variant>

namespace kor_crdt
{
// A failure that reaches the caller as a value: the text says what went wrong.
struct Error
{
	std::string Text;
};

// Either a value or an `Error`; the caller looks at `ok()` before taking the value.
template <class T>
class Result
{
public:
	Result(T Value) : Content(std::in_place_index<0>, std::move(Value)) {}
	Result(Error Failure) : Content(std::in_place_index<1>, std::move(Failure)) {}

	bool ok() const { return Content.index() == 0; }
	T& value() { return std::get<0>(Content); }
	const T& value() const { return std::get<0>(Content); }
	const Error& error() const { return std::get<1>(Content); }

private:
	std::variant<T, Error> Content;
};
}
