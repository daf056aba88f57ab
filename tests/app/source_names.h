#pragma once

#include <string>
#include <string_view>
#include <vector>

// A name that the source or the content asks for.
struct NameUse {
  std::string name;
  std::string place;
  // What stands before the `->` of the call.
  std::string receiver;
  // The class that makes the call; empty when the receiver is not its own.
  std::string className;
};

// A call that takes a name: its text up to the opening bracket, and which argument the name is.
struct NamingCall {
  std::string_view opening;
  int argument = 0;
};

// The literals, and the same file's text constants, in those arguments anywhere in src/. A name that
// is put together from pieces is left out.
std::vector<NameUse> NamesInSource(const std::vector<NamingCall>& calls);

// The arguments of the bindings in content/ that begin so, such as ":Open(".
std::vector<NameUse> NamesInBindings(std::string_view opening);
