#include "typesetting/preview_document.h"

#include "model/number_format.h"

namespace pondra {

std::string PreviewDocument(const PreviewWindow& window, Extended boxX, Extended boxY, std::string_view pictureFile) {
  // Every length is a multiple of the unit the picture's own lines leave in force; the
  // page is shipped as it is, without LaTeX's page layout.
  const auto units = [](Extended value) { return FormatFineR(value) + "\\pondrapreviewunit"; };
  const std::string height = units(window.top - window.bottom);
  return Join("\\documentclass{article}\n"
              "\\usepackage{pondra}\n"
              "\\usepackage{color}\n"
              "\\pagestyle{empty}\n"
              "\\setlength{\\unitlength}{1pt}\n"
              "\\newdimen\\pondrapreviewunit\n"
              // The page is read once, at once: squeezing it would take the engine longer
              // than reading it whole takes the renderer.
              "\\ifdefined\\pdfcompresslevel \\pdfcompresslevel=0 \\pdfobjcompresslevel=0 \\fi\n"
              // LuaTeX names the page's size without the prefix pdfTeX and XeTeX give it.
              "\\ifdefined\\pdfpagewidth\\else \\let\\pdfpagewidth\\pagewidth \\let\\pdfpageheight\\pageheight \\fi\n"
              "\\begin{document}\n"
              // The line ends of the header (after emTeX's \special) are spaces before
              // the picture in the box, which would move it right of where the view has it.
              "\\let\\pondrapreviewpicture\\picture\n"
              "\\def\\pondrapreviewunskip{\\ifdim\\lastskip>0pt \\unskip\\expandafter\\pondrapreviewunskip\\fi}\n"
              "\\def\\picture{\\pondrapreviewunskip\\pondrapreviewpicture}\n"
              "\\setbox0=\\hbox{\\input{",
              pictureFile,
              "}\\global\\pondrapreviewunit=\\unitlength}%\n"
              "\\pdfpagewidth=",
              units(window.right - window.left),
              "\n"
              "\\pdfpageheight=",
              height,
              "\n"
              "\\hoffset=-1in \\voffset=-1in\n"
              "\\shipout\\vbox to ",
              height, "{\\vss\\hbox{\\kern ", units(boxX - window.left), "\\box0}\\kern ", units(boxY - window.bottom),
              "}\n"
              "\\end{document}\n");
}

}  // namespace pondra
