// readme_to_man: writes the manual page delvers.6 from the README, so that the page and the
// README can never disagree. The README's sections named in kPageSections become the page's
// sections; a subsection inside one comes along as a subsection unless it is a page section of
// its own. Only the Markdown the README uses is understood: paragraphs, "- " lists, tables,
// fenced code and `code` spans.
//
//   readme_to_man --readme README.md --version V --date YYYY-MM-DD --out delvers.6
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct PageSection {
  const char* heading;  // the README's heading, without its '#'s
  const char* title;    // the page's section
  bool ownTextOnly;     // only the text before the heading's first subsection
};

constexpr PageSection kPageSections[] = {
    {"Delvers", "DESCRIPTION", true},
    {"Command-line options", "OPTIONS", false},
    {"Controls", "KEYS", false},
    {"Making caves", "MAKING CAVES", false},
    {"Files", "FILES", false},
    {"Environment", "ENVIRONMENT", false},
    {"Exit codes", "EXIT STATUS", false},
};

// The level of a Markdown heading ("## Files" is 2), or 0 for any other line.
int HeadingLevel(const std::string& line) {
  size_t level = 0;
  while (level < line.size() && line[level] == '#') ++level;
  return level > 0 && level < line.size() && line[level] == ' ' ? int(level) : 0;
}

std::string HeadingText(const std::string& line) { return line.substr(size_t(HeadingLevel(line)) + 1); }

bool IsPageHeading(const std::string& text) {
  for (const PageSection& section : kPageSections) {
    if (text == section.heading) return true;
  }
  return false;
}

std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Text for troff: a backslash is \e, a hyphen in code a minus (so options can be copied), and
// every character past ASCII is named by its code point.
std::string Escaped(const std::string& text, bool code) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '\\') {
      out += "\\e";
    } else if (c == '-' && code) {
      out += "\\-";
    } else if (c < 0x80) {
      out += char(c);
    } else {
      const int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : 1;
      unsigned point = c & (0x3F >> extra);
      for (int k = 0; k < extra && i + 1 < text.size(); ++k) point = point << 6 | (text[++i] & 0x3F);
      char name[16];
      std::snprintf(name, sizeof name, "\\[u%04X]", point);
      out += name;
    }
  }
  return out;
}

// A line of Markdown text as troff: `code` in bold.
std::string Inline(const std::string& text) {
  std::string out;
  size_t at = 0;
  while (at < text.size()) {
    const size_t open = text.find('`', at);
    const size_t close = open == std::string::npos ? open : text.find('`', open + 1);
    if (close == std::string::npos) {
      out += Escaped(text.substr(at), false);
      break;
    }
    out += Escaped(text.substr(at, open - at), false) + "\\fB" +
           Escaped(text.substr(open + 1, close - open - 1), true) + "\\fP";
    at = close + 1;
  }
  // A line that starts with a dot or an apostrophe would be read as a request.
  if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out = "\\&" + out;
  return out;
}

std::vector<std::string> TableCells(const std::string& line) {
  std::vector<std::string> cells;
  std::string cell;
  for (size_t i = 1; i < line.size(); ++i) {
    if (line[i] == '|') {
      cells.push_back(Trimmed(cell));
      cell.clear();
    } else {
      cell += line[i];
    }
  }
  if (!Trimmed(cell).empty()) cells.push_back(Trimmed(cell));
  return cells;
}

bool IsRule(const std::vector<std::string>& cells) {
  for (const std::string& cell : cells) {
    if (cell.find_first_not_of("-: ") != std::string::npos) return false;
  }
  return !cells.empty();
}

// The body of one README section, from the line after its heading, as troff.
class SectionWriter {
 public:
  SectionWriter(const std::vector<std::string>& lines, std::ostream& out) : lines_(lines), out_(out) {}

  void Write(size_t first, int level, bool ownTextOnly) {
    for (size_t i = first; i < lines_.size(); ++i) {
      const std::string& line = lines_[i];
      const int heading = HeadingLevel(line);
      if (heading > 0 && !inCode_) {
        if (heading <= level || ownTextOnly) return;
        if (IsPageHeading(HeadingText(line))) {
          i = SkipSection(i, heading);
          continue;
        }
        out_ << ".SS " << Escaped(HeadingText(line), false) << "\n";
        paragraph_ = false;
        tableRow_ = 0;
        continue;
      }
      Line(line);
    }
    if (inCode_) out_ << ".fi\n.RE\n";
  }

 private:
  // The last line of the section at `heading` (level `level`), which is left out.
  size_t SkipSection(size_t heading, int level) const {
    size_t i = heading + 1;
    while (i < lines_.size() && (HeadingLevel(lines_[i]) == 0 || HeadingLevel(lines_[i]) > level)) ++i;
    return i - 1;
  }

  void Line(const std::string& line) {
    if (line.rfind("```", 0) == 0) {
      out_ << (inCode_ ? ".fi\n.RE\n" : ".PP\n.RS 4\n.nf\n");
      inCode_ = !inCode_;
      paragraph_ = false;
      return;
    }
    if (inCode_) {
      const std::string text = Escaped(line, true);
      out_ << (!text.empty() && (text[0] == '.' || text[0] == '\'') ? "\\&" : "") << text << "\n";
      return;
    }
    const std::string text = Trimmed(line);
    if (text.empty()) {
      paragraph_ = false;
      tableRow_ = 0;
      return;
    }
    if (text[0] == '|') {
      TableRow(TableCells(text));
    } else if (text.rfind("- ", 0) == 0) {
      out_ << ".IP \\(bu 2\n" << Inline(text.substr(2)) << "\n";
      paragraph_ = true;
    } else {
      if (!paragraph_) out_ << ".PP\n";
      out_ << Inline(text) << "\n";
      paragraph_ = true;
    }
  }

  // A table becomes a list of tagged paragraphs, its header in bold.
  void TableRow(const std::vector<std::string>& cells) {
    if (IsRule(cells) || cells.empty()) return;
    const bool header = tableRow_++ == 0;
    std::string rest;
    for (size_t c = 1; c < cells.size(); ++c) rest += (c > 1 ? "; " : "") + Inline(cells[c]);
    if (header) {
      out_ << ".TP\n\\fB" << Inline(cells[0]) << "\\fP\n\\fB" << rest << "\\fP\n";
    } else {
      out_ << ".TP\n\\fB" << Inline(cells[0]) << "\\fP\n" << rest << "\n";
    }
  }

  const std::vector<std::string>& lines_;
  std::ostream& out_;
  bool inCode_ = false;
  bool paragraph_ = false;
  int tableRow_ = 0;
};

const char* Argument(int argc, char** argv, const char* name) {
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], name) == 0) return argv[i + 1];
  }
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  const char* readme = Argument(argc, argv, "--readme");
  const char* version = Argument(argc, argv, "--version");
  const char* date = Argument(argc, argv, "--date");
  const char* outPath = Argument(argc, argv, "--out");
  if (readme == nullptr || version == nullptr || date == nullptr || outPath == nullptr) {
    std::fprintf(stderr, "usage: readme_to_man --readme README.md --version V --date YYYY-MM-DD --out FILE\n");
    return 2;
  }
  std::ifstream in(readme);
  if (!in) {
    std::fprintf(stderr, "readme_to_man: cannot read %s\n", readme);
    return 1;
  }
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);

  std::ostringstream page;
  page << ".TH DELVERS 6 \"" << date << "\" \"delvers " << version << "\" \"Games\"\n"
       << ".nh\n"  // no hyphenation: options and file names stay whole
       << ".SH NAME\ndelvers \\- cave-digging action puzzle game\n"
       << ".SH SYNOPSIS\n.B delvers\n.RI [ options ]\n";
  for (const PageSection& section : kPageSections) {
    size_t at = 0;
    while (at < lines.size() && !(HeadingLevel(lines[at]) > 0 && HeadingText(lines[at]) == section.heading)) ++at;
    if (at == lines.size()) {
      std::fprintf(stderr, "readme_to_man: %s has no section '%s' for the page's %s\n", readme, section.heading,
                   section.title);
      return 1;
    }
    page << ".SH " << section.title << "\n";
    SectionWriter(lines, page).Write(at + 1, HeadingLevel(lines[at]), section.ownTextOnly);
  }
  std::ofstream out(outPath);
  out << page.str();
  out.close();
  if (!out) {
    std::fprintf(stderr, "readme_to_man: cannot write %s\n", outPath);
    return 1;
  }
  return 0;
}
