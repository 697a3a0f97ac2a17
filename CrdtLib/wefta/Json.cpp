/*
 * Parses one JSON text into an Any by recursive descent. A single byte cursor moves forward
 * through the text, and read_value picks the reader for the next value from its first byte; arrays
 * and objects call back into it with their nesting depth. A failing reader records a message and
 * returns nullopt, which every caller passes straight up until read_document turns it into the
 * failed result. Integers take a path of their own, so that those too large for an exact double
 * can stay whole.
 */
#include "CrdtLib/wefta/Json.h"

#include "CrdtLib/wefta/Utf8.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <optional>

namespace wefta::any
{
	namespace
	{
		class JsonReader
		{
		public:
			explicit JsonReader(std::string_view input) : text(input) {}

			// Reads one value and requires that only whitespace surrounds it. The cursor is not
			// reset, so a reader serves a single document.
			Result<Any, std::string> read_document()
			{
				skip_whitespace();
				std::optional<Any> value = read_value(0);
				if (!value)
				{
					return fail(error);
				}
				skip_whitespace();
				if (pos != text.size())
				{
					return fail(message("trailing characters"));
				}
				return std::move(*value);
			}

		private:
			std::string message(const char* what) const { return std::string(what) + " at position " + std::to_string(pos); }

			// Keeps the first message, whose position is where the cursor stood at that moment.
			// Returning nullopt lets a reader of any optional type report and leave in one
			// statement.
			std::nullopt_t set_error(const char* what)
			{
				if (error.empty())
				{
					error = message(what);
				}
				return std::nullopt;
			}

			void skip_whitespace()
			{
				while (pos < text.size())
				{
					const char c = text[pos];
					if (c != ' ' && c != '\t' && c != '\n' && c != '\r')
					{
						break;
					}
					++pos;
				}
			}

			// Moves the cursor only on a full match, so a misspelt literal is reported at its
			// first letter. What follows is not looked at: "nullx" reads as null and then fails as
			// trailing characters at position 4.
			bool consume_literal(std::string_view literal)
			{
				if (text.substr(pos, literal.size()) == literal)
				{
					pos += literal.size();
					return true;
				}
				return false;
			}

			std::optional<Any> read_value(int depth)
			{
				if (pos >= text.size())
				{
					return set_error("EOF while parsing a value");
				}
				switch (text[pos])
				{
				case 'n':
					if (consume_literal("null"))
					{
						return Any::null();
					}
					return set_error("expected value");
				case 't':
					if (consume_literal("true"))
					{
						return Any::boolean(true);
					}
					return set_error("expected value");
				case 'f':
					if (consume_literal("false"))
					{
						return Any::boolean(false);
					}
					return set_error("expected value");
				case '"':
				{
					std::optional<std::string> s = read_string();
					if (!s)
					{
						return std::nullopt;
					}
					return Any::string(*s);
				}
				case '[':
					return read_array(depth + 1);
				case '{':
					return read_object(depth + 1);
				default:
					// Any other byte lands here too, and read_number rejects it with "expected
					// value".
					return read_number();
				}
			}

			std::optional<Any> read_array(int depth)
			{
				// Depth counts the arrays and objects open around this point, this one included:
				// the outermost has depth 1. The limit bounds the recursion and so the stack used
				// by nested input.
				if (depth > max_json_depth)
				{
					return set_error("recursion limit exceeded");
				}
				++pos;
				std::vector<Any> values;
				skip_whitespace();
				// The empty array is accepted only here, ahead of the loop. After a comma the loop
				// demands a value, so "[1,]" fails with "expected value".
				if (pos < text.size() && text[pos] == ']')
				{
					++pos;
					return Any::array(std::move(values));
				}
				for (;;)
				{
					skip_whitespace();
					std::optional<Any> element = read_value(depth);
					if (!element)
					{
						return std::nullopt;
					}
					values.push_back(std::move(*element));
					skip_whitespace();
					if (pos >= text.size())
					{
						return set_error("EOF while parsing a list");
					}
					if (text[pos] == ',')
					{
						++pos;
						continue;
					}
					if (text[pos] == ']')
					{
						++pos;
						return Any::array(std::move(values));
					}
					return set_error("expected `,` or `]`");
				}
			}

			std::optional<Any> read_object(int depth)
			{
				if (depth > max_json_depth)
				{
					return set_error("recursion limit exceeded");
				}
				++pos;
				std::vector<AnyEntry> entries;
				skip_whitespace();
				if (pos < text.size() && text[pos] == '}')
				{
					++pos;
					return Any::map(std::move(entries));
				}
				for (;;)
				{
					skip_whitespace();
					// Reached after a comma as well, so a trailing comma as in {"a":1,} is an
					// error. Input that ends here gets the same message.
					if (pos >= text.size() || text[pos] != '"')
					{
						return set_error("key must be a string");
					}
					std::optional<std::string> key = read_string();
					if (!key)
					{
						return std::nullopt;
					}
					skip_whitespace();
					if (pos >= text.size() || text[pos] != ':')
					{
						return set_error("expected `:`");
					}
					++pos;
					skip_whitespace();
					std::optional<Any> value = read_value(depth);
					if (!value)
					{
						return std::nullopt;
					}
					// Entries are gathered in text order and keys are not compared, so a repeated
					// key is handed to Any::map twice.
					entries.emplace_back(SharedString(*key), std::move(*value));
					skip_whitespace();
					if (pos >= text.size())
					{
						return set_error("EOF while parsing an object");
					}
					if (text[pos] == ',')
					{
						++pos;
						continue;
					}
					if (text[pos] == '}')
					{
						++pos;
						return Any::map(std::move(entries));
					}
					return set_error("expected `,` or `}`");
				}
			}

			// Expects a code point up to 0x10FFFF that is not a surrogate; read_string checks this
			// before calling. Example: 0x20AC takes the three-byte branch and gives E2 82 AC.
			static void append_utf8(std::string& out, uint32_t cp)
			{
				if (cp < 0x80)
				{
					out += static_cast<char>(cp);
				}
				else if (cp < 0x800)
				{
					out += static_cast<char>(0xC0 | (cp >> 6));
					out += static_cast<char>(0x80 | (cp & 0x3F));
				}
				else if (cp < 0x10000)
				{
					out += static_cast<char>(0xE0 | (cp >> 12));
					out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
					out += static_cast<char>(0x80 | (cp & 0x3F));
				}
				else
				{
					out += static_cast<char>(0xF0 | (cp >> 18));
					out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
					out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
					out += static_cast<char>(0x80 | (cp & 0x3F));
				}
			}

			std::optional<uint32_t> read_hex4()
			{
				if (text.size() - pos < 4)
				{
					return set_error("EOF while parsing a string");
				}
				uint32_t value = 0;
				for (int i = 0; i < 4; ++i)
				{
					const char c = text[pos++];
					value <<= 4;
					if (c >= '0' && c <= '9')
					{
						value |= static_cast<uint32_t>(c - '0');
					}
					else if (c >= 'a' && c <= 'f')
					{
						value |= static_cast<uint32_t>(c - 'a' + 10);
					}
					else if (c >= 'A' && c <= 'F')
					{
						value |= static_cast<uint32_t>(c - 'A' + 10);
					}
					else
					{
						return set_error("invalid escape");
					}
				}
				return value;
			}

			// Starts on the opening quote and leaves the cursor behind the closing one. The result
			// is UTF-8, with escapes replaced by the characters they name.
			std::optional<std::string> read_string()
			{
				++pos;
				std::string out;
				for (;;)
				{
					if (pos >= text.size())
					{
						set_error("EOF while parsing a string");
						return std::nullopt;
					}
					// Unsigned, because with a signed char the bytes from 0x80 up would be
					// negative and pass for control characters below.
					const unsigned char c = static_cast<unsigned char>(text[pos]);
					if (c == '"')
					{
						++pos;
						return out;
					}
					if (c < 0x20)
					{
						set_error("control character while parsing a string");
						return std::nullopt;
					}
					if (c == '\\')
					{
						++pos;
						if (pos >= text.size())
						{
							set_error("EOF while parsing a string");
							return std::nullopt;
						}
						// The cursor is already past the escape letter when the default case
						// reports it, so the position given is one further on.
						const char e = text[pos++];
						switch (e)
						{
						case '"': out += '"'; break;
						case '\\': out += '\\'; break;
						case '/': out += '/'; break;
						case 'b': out += '\b'; break;
						case 'f': out += '\f'; break;
						case 'n': out += '\n'; break;
						case 'r': out += '\r'; break;
						case 't': out += '\t'; break;
						case 'u':
						{
							std::optional<uint32_t> unit = read_hex4();
							if (!unit)
							{
								return std::nullopt;
							}
							uint32_t cp = *unit;
							// A leading surrogate is only half a character and must be followed
							// directly by an escaped trailing one.
							if (cp >= 0xD800 && cp <= 0xDBFF)
							{
								if (text.substr(pos, 2) != "\\u")
								{
									set_error("lone leading surrogate in hex escape");
									return std::nullopt;
								}
								pos += 2;
								std::optional<uint32_t> low = read_hex4();
								if (!low)
								{
									return std::nullopt;
								}
								if (*low < 0xDC00 || *low > 0xDFFF)
								{
									set_error("lone leading surrogate in hex escape");
									return std::nullopt;
								}
								// Each half carries ten bits. Example: D83D DE00 gives 0x10000 +
								// 0xF400 + 0x200 = 0x1F600.
								cp = 0x10000 + ((cp - 0xD800) << 10) + (*low - 0xDC00);
							}
							else if (cp >= 0xDC00 && cp <= 0xDFFF)
							{
								set_error("lone trailing surrogate in hex escape");
								return std::nullopt;
							}
							append_utf8(out, cp);
							break;
						}
						default:
							set_error("invalid escape");
							return std::nullopt;
						}
						continue;
					}
					if (c < 0x80)
					{
						out += static_cast<char>(c);
						++pos;
						continue;
					}
					// Raw multi-byte characters are checked and copied whole; a length of 0 marks
					// a malformed sequence.
					const size_t length = utf8::valid_sequence_length(text, pos);
					if (length == 0)
					{
						set_error("invalid unicode code point");
						return std::nullopt;
					}
					out.append(text.substr(pos, length));
					pos += length;
				}
			}

			// Finds the extent of the number by the JSON grammar first and converts it afterwards,
			// so looser forms that a library conversion might take never reach it.
			std::optional<Any> read_number()
			{
				const size_t start = pos;
				bool negative = false;
				if (pos < text.size() && text[pos] == '-')
				{
					negative = true;
					++pos;
				}
				if (pos >= text.size() || text[pos] < '0' || text[pos] > '9')
				{
					return set_error("expected value");
				}
				// A leading zero stands alone: "01" ends after the 0, and the 1 is left for the
				// caller to reject.
				if (text[pos] == '0')
				{
					++pos;
				}
				else
				{
					while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9')
					{
						++pos;
					}
				}
				const size_t integer_end = pos;
				// A fraction or an exponent makes the value a double even when it is whole, as in
				// 1e2.
				bool is_float = false;
				if (pos < text.size() && text[pos] == '.')
				{
					is_float = true;
					++pos;
					if (pos >= text.size() || text[pos] < '0' || text[pos] > '9')
					{
						return set_error("invalid number");
					}
					while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9')
					{
						++pos;
					}
				}
				if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E'))
				{
					is_float = true;
					++pos;
					if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
					{
						++pos;
					}
					if (pos >= text.size() || text[pos] < '0' || text[pos] > '9')
					{
						return set_error("invalid number");
					}
					while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9')
					{
						++pos;
					}
				}
				const std::string_view literal = text.substr(start, pos - start);
				// 2^53 - 1, the end of the range in which a double holds each integer without two
				// sharing a value.
				constexpr uint64_t max_safe = 9007199254740991ull;
				if (!is_float)
				{
					uint64_t magnitude = 0;
					bool overflow = false;
					for (size_t i = negative ? start + 1 : start; i < integer_end; ++i)
					{
						const uint64_t digit = static_cast<uint64_t>(text[i] - '0');
						// Tests before multiplying, since the product itself would wrap. With
						// magnitude 1844674407370955161 a digit of 5 still fits and 6 does not.
						if (magnitude > (UINT64_MAX - digit) / 10)
						{
							overflow = true;
							break;
						}
						magnitude = magnitude * 10 + digit;
					}
					if (!overflow)
					{
						if (negative)
						{
							if (magnitude <= 9223372036854775808ull)
							{
								if (magnitude <= max_safe)
								{
									// Negated as a double, so "-0" keeps its sign.
									return Any::number(-static_cast<double>(magnitude));
								}
								// 2^63 has no positive int64_t, so the lowest value cannot be made
								// by negation. Anything lower falls through to the double
								// conversion.
								const int64_t value = magnitude == 9223372036854775808ull ? INT64_MIN : -static_cast<int64_t>(magnitude);
								return Any::big_int(value);
							}
						}
						else
						{
							if (magnitude <= max_safe)
							{
								return Any::number(static_cast<double>(magnitude));
							}
							if (magnitude <= 9223372036854775807ull)
							{
								return Any::big_int(static_cast<int64_t>(magnitude));
							}
							// Covers 2^63 up to 2^64 - 1. Larger integers set overflow and are
							// read as doubles instead. This message names the value and gives no
							// position.
							if (error.empty())
							{
								error = "Value " + std::to_string(magnitude) + " out of range for i64";
							}
							return std::nullopt;
						}
					}
				}
				double value = 0;
				// Takes a pointer range, so the literal needs no terminator; strtod below does,
				// hence the copy there.
				const std::from_chars_result parsed = std::from_chars(literal.data(), literal.data() + literal.size(), value);
				if (parsed.ec == std::errc::result_out_of_range)
				{
					// Underflow reads as zero; only overflow is an error.
					const double fallback = std::strtod(std::string(literal).c_str(), nullptr);
					// from_chars reports too large and too small alike, and strtod tells them
					// apart: 1e400 gives infinity, 1e-400 gives zero.
					if (std::isinf(fallback))
					{
						return set_error("number out of range");
					}
					return Any::number(fallback);
				}
				if (parsed.ec != std::errc())
				{
					return set_error("invalid number");
				}
				return Any::number(value);
			}

			// A view: the caller's text must outlive the reader.
			std::string_view text;
			size_t pos = 0;
			std::string error;
		};
	}

	Result<Any, std::string> from_json_text(std::string_view text)
	{
		JsonReader reader(text);
		return reader.read_document();
	}
}
