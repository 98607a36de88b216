/*
 * Hands out two fixed texts, a stylesheet and a script, whose real work happens in the browser.
 * The script first lays out every section, moving its blocks from the hidden .flow into the page
 * bodies, and then measures the whole document once; both steps add to one shared problems list,
 * which ends up in #layout-report and on the console. The two texts depend on each other: the
 * script detects overflow through the fixed-height, two-column .body that the stylesheet defines,
 * so a change to those rules changes where pages break.
 */
#include "sectiontool/booklet_layout.h"

namespace verimont::sectiontool {

namespace {

// With box-sizing: border-box, a page's padding leaves 210 - 30 = 180 mm by 279 - 36 = 243 mm for
// text, and the 7 mm gap makes each column 86.5 mm wide. The foot and folio are positioned
// absolutely in the 22 mm bottom padding, so they take nothing from that room. column-fill: auto
// fills the left column before the right one; text beyond both goes into further columns to the
// right, which overflow: hidden conceals but scrollWidth still counts. The script needs exactly
// that to notice a full page.
constexpr std::string_view kStyle = R"(
body { margin: 0; background: #888;
       font-family: "Liberation Serif", "Times New Roman", "DejaVu Serif", serif;
       font-size: 9.5pt; line-height: 1.28; color: #000; }
.flow { display: none; }
.page { position: relative; box-sizing: border-box; width: 210mm; height: 279mm;
        padding: 14mm 15mm 22mm 15mm; margin: 8mm auto; background: #fff;
        box-shadow: 0 0 4mm rgba(0,0,0,0.5); overflow: hidden;
        display: flex; flex-direction: column; }
.page .body { flex: none; column-count: 2; column-gap: 7mm; column-fill: auto;
              column-rule: 0.3pt solid #999; overflow: hidden; }
.page .foot { position: absolute; left: 15mm; right: 15mm; bottom: 11mm; text-align: right;
              font-size: 8pt; letter-spacing: 0.05em; }
.page .foot .stop { font-weight: bold; font-size: 10pt; }
.page .foot .skipped { letter-spacing: 0; font-style: italic; margin-top: 1mm; }
.page .folio { position: absolute; left: 0; right: 0; bottom: 5mm; text-align: center; }
.block { break-inside: avoid; }
.head { margin-bottom: 3mm; }
.heading { text-align: center; border-bottom: 0.6pt solid #000; padding-bottom: 1mm; }
.heading h2 { margin: 0; font-size: 14pt; letter-spacing: 0.1em; }
.heading .time { font-size: 9pt; }
.directions { font-size: 9pt; border-bottom: 0.6pt solid #000; padding: 1.5mm 0; }
.directions p { margin: 0 0 0.5em 0; text-align: left; hyphens: auto; }
.directions ul.items { margin: 0 0 0.5em 0; }
p { margin: 0 0 0.7em 0; }
.passage { margin-bottom: 0.8em; }
.passage p { text-align: left; hyphens: auto; text-indent: 1.2em; margin: 0; }
.passage p:first-child, .passage .title + p, .passage .line + p { text-indent: 0; }
.passage p + p { margin-top: 0.2em; }
.passage p.passage:first-child { font-style: italic; margin-bottom: 0.4em; text-align: left; }
.line { padding-left: 1.6em; text-indent: -0.8em; margin: 0.15em 0 0.15em 0.8em; }
.title { text-align: center; font-weight: bold; margin: 0.4em 0 0.2em 0; }
ul.items { list-style: none; padding: 0; }
ul.items li { padding-left: 1.5em; text-indent: -1.5em; margin: 0.15em 0; }
table.data { border-collapse: collapse; margin: 0.3em auto 0.6em auto; font-size: 8.5pt; }
table.data th, table.data td { border: 0.4pt solid #000; padding: 0.3mm 1.2mm; }
table.data th { font-weight: bold; }
td.number, th.number { text-align: right; }
.question { margin-bottom: 1.1em; position: relative; padding-left: 2.2em;
            break-inside: avoid; }
.question > .number { position: absolute; left: 0; font-weight: bold; }
.question p.stem { margin-bottom: 0.4em; hyphens: auto; }
.choices { list-style: none; margin: 0; padding: 0; }
.choices li { display: flex; align-items: baseline; margin: 0.1em 0; }
.choices .letter { flex: none; width: 2.2em; }
.choices .choice { flex: 1; }
.comparison { display: grid; grid-template-columns: 1fr 1fr; column-gap: 3mm;
              margin: 0.3em 0 0.2em 0; }
.comparison .given { grid-column: 1 / span 2; text-align: center; margin-bottom: 0.3em; }
.comparison .given p { margin: 0; }
.comparison .column { text-align: center; border-top: 0.4pt solid #000; padding-top: 0.2em; }
.comparison .column .head { font-weight: bold; font-size: 8.5pt; margin-bottom: 0.2em; }
.comparison .column p { margin: 0; }
.figure { text-align: center; margin: 0.2em 0 0.5em 0; }
.figure svg { max-width: 100%; height: auto; }
.root { white-space: nowrap; }
.radicand { border-top: 0.7pt solid #000; padding: 0 0.1em; margin-left: 0.05em; }
.fraction { display: inline-flex; flex-direction: column; vertical-align: middle;
            text-align: center; font-size: 90%; margin: 0 0.1em; }
.fraction .over { border-bottom: 0.6pt solid #000; padding: 0 0.15em; }
.fraction .under { padding: 0 0.15em; }
sup, sub { font-size: 70%; line-height: 0; }
.cover { padding: 30mm 28mm 22mm 28mm; display: block; }
.cover h1 { text-align: center; font-size: 22pt; margin: 0 0 2mm 0; }
.cover .subtitle { text-align: center; font-size: 12pt; margin-bottom: 14mm; }
.cover h3 { font-size: 11pt; margin: 8mm 0 2mm 0; }
.cover table.contents { border-collapse: collapse; width: 100%; font-size: 10pt; }
.cover table.contents th, .cover table.contents td { border-bottom: 0.4pt solid #000;
                                                    padding: 1mm 2mm; text-align: left; }
.cover table.contents .number { text-align: right; }
.cover .note { font-size: 9.5pt; margin-top: 3mm; text-align: left; hyphens: auto; }
.cover ol.how { font-size: 10pt; padding-left: 6mm; }
.cover ol.how li { margin-bottom: 1.5mm; text-align: left; hyphens: auto; }
@page { margin: 0; }
@media print {
  body { background: none; }
  .page { margin: 0; box-shadow: none; break-after: page; }
}
)";

// fill empties the pages, puts the heading on the first page before measuring the room left under
// it, sets the column height and appends blocks one by one. A block that makes a body spill moves
// to the next page; fill gives up when the block is alone on its page or no page remains. lay
// halves the range 0.3 to 1.0 ten times, trying 0.65 first, and ends within about 0.0007. The fill
// after the loop is needed because the last trial may have failed and left blocks out of the
// pages.
constexpr std::string_view kScript = R"(
'use strict';
(function () {
  const problems = [];
  const slack = 1;  // pixels

  function spills(body) {
    return body.scrollWidth > body.clientWidth + slack ||
           body.scrollHeight > body.clientHeight + slack;
  }

  // Every block in the pages, each page's columns at most `fraction` of its
  // room high; false when the blocks need more pages.
  function fill(section, pages, blocks, fraction) {
    for (const page of pages) {
      page.querySelector('.page-head').replaceChildren();
      page.querySelector('.body').replaceChildren();
    }
    const head = pages[0].querySelector('.page-head');
    for (const block of blocks) {
      if (block.classList.contains('head')) {
        head.appendChild(block);
      }
    }
    for (const page of pages) {
      const style = getComputedStyle(page);
      const inner = page.clientHeight - parseFloat(style.paddingTop) -
                    parseFloat(style.paddingBottom) - page.querySelector('.page-head').offsetHeight;
      page.querySelector('.body').style.height = Math.floor(inner * fraction) + 'px';
    }
    let p = 0;
    for (const block of blocks) {
      if (block.classList.contains('head')) {
        continue;
      }
      let body = pages[p].querySelector('.body');
      body.appendChild(block);
      while (spills(body)) {
        if (body.children.length === 1 || p + 1 === pages.length) {
          return false;
        }
        ++p;
        body = pages[p].querySelector('.body');
        body.appendChild(block);
      }
    }
    return true;
  }

  function lay(section) {
    const pages = Array.from(section.querySelectorAll('.page'));
    const blocks = Array.from(section.querySelectorAll('.flow > .block'));
    // The least height that fits the section's pages, so that its columns
    // are filled evenly.
    let low = 0.3, high = 1.0;
    if (!fill(section, pages, blocks, high)) {
      problems.push(section.id + ': the questions need more than its ' + pages.length +
                    ' pages (pages ' + pages[0].id.slice(5) + '-' +
                    pages[pages.length - 1].id.slice(5) + ')');
      return;
    }
    for (let step = 0; step < 10; ++step) {
      const middle = (low + high) / 2;
      if (fill(section, pages, blocks, middle)) {
        high = middle;
      } else {
        low = middle;
      }
    }
    fill(section, pages, blocks, high);
    // A last page left empty takes the last block of the page before it.
    for (let p = pages.length - 1; p > 0; --p) {
      const body = pages[p].querySelector('.body');
      const before = pages[p - 1].querySelector('.body');
      if (body.children.length === 0 && before.children.length > 1) {
        body.appendChild(before.lastElementChild);
      }
    }
  }

  function pageOf(rect) {
    for (const page of document.querySelectorAll('.page')) {
      const box = page.getBoundingClientRect();
      if (rect.top >= box.top - slack && rect.top < box.bottom) {
        return page;
      }
    }
    return null;
  }

  // The visible columns of the element's page body.
  function inside(element) {
    const page = element.closest('.page');
    if (!page) {
      return false;
    }
    const body = page.querySelector('.body').getBoundingClientRect();
    const rects = Array.from(element.getClientRects());
    return rects.length > 0 && rects.every(r =>
        r.left >= body.left - slack && r.right <= body.right + slack &&
        r.top >= body.top - slack && r.bottom <= body.bottom + slack);
  }

  function name(element) {
    const block = element.closest('.block');
    const question = element.closest('.question') || (block && block.querySelector('.question'));
    const section = element.closest('section');
    return (section ? section.id : '') + (question ? ' question ' + question.id.split('-')[1] : '');
  }

  function measure() {
    for (const section of document.querySelectorAll('section')) {
      const flow = section.querySelector('.flow');
      for (const block of flow.children) {
        problems.push(name(block) + ': not laid out on a page');
      }
      for (const block of section.querySelectorAll('.body > .block')) {
        if (!inside(block)) {
          problems.push(name(block) + ': runs out of the columns of its page');
        }
      }
      const figures = section.querySelectorAll('.body .question[data-figure] svg');
      let shown = 0;
      for (const svg of figures) {
        const box = svg.getBoundingClientRect();
        if (box.width < 20 || box.height < 20 || !inside(svg)) {
          problems.push(name(svg) + ': its figure is not shown in full');
        } else {
          ++shown;
        }
      }
      if (shown !== Number(section.dataset.figures)) {
        problems.push(section.id + ': ' + shown + ' of its ' + section.dataset.figures +
                      ' figures are shown');
      }
    }
    for (const item of document.querySelectorAll('.comparison')) {
      const a = item.querySelector('.column.a').getBoundingClientRect();
      const b = item.querySelector('.column.b').getBoundingClientRect();
      if (Math.abs(a.top - b.top) > slack || a.right > b.left + slack || a.width < 30 ||
          b.width < 30) {
        problems.push(name(item) + ': Column A and Column B do not stand side by side');
      }
    }
    for (const table of document.querySelectorAll('.body table')) {
      const body = table.closest('.body');
      const gap = parseFloat(getComputedStyle(body).columnGap);
      const column = (body.clientWidth - gap) / 2;
      if (table.getBoundingClientRect().width > column + slack) {
        problems.push(name(table) + ': its table is wider than its column');
      }
      for (const cell of table.querySelectorAll('td, th')) {
        if (cell.scrollWidth > cell.clientWidth + slack) {
          problems.push(name(table) + ': the text "' + cell.textContent + '" runs out of its cell');
        }
      }
    }
    // Each passage and the question after it, in the order they are printed.
    const items = Array.from(document.querySelectorAll('.body .passage, .body .question'));
    items.forEach((item, i) => {
      if (!item.classList.contains('passage') ||
          (items[i + 1] && items[i + 1].classList.contains('passage'))) {
        return;
      }
      const last = item.getClientRects();
      const next = items[i + 1];
      const first = next ? next.getClientRects() : [];
      if (last.length === 0 || first.length === 0 ||
          pageOf(last[last.length - 1]) !== pageOf(first[0])) {
        problems.push(name(next || item) + ': its passage is on another page than the question');
      }
    });
  }

  for (const section of document.querySelectorAll('section')) {
    lay(section);
  }
  measure();
  const report = document.getElementById('layout-report');
  report.textContent = problems.join('\n');
  report.dataset.problems = String(problems.length);
  for (const problem of problems) {
    console.error('booklet: ' + problem);
  }
})();
)";

}  // namespace

std::string_view booklet_style()
{
    // The view points at a string literal with static storage, so it stays valid for the whole run
    // and callers need not copy it. The literal is raw and ends at the first closing parenthesis
    // followed by a double quote, so the CSS must not contain that pair.
    return kStyle;
}

// The script runs as soon as the browser reaches it, so the sections and the #layout-report
// element have to come before it in the document. Each section needs an id, a data-figures count,
// a .flow and at least one .page that holds a .page-head and a .body. Problem texts take page
// numbers from the page id after its first five characters, so page-12 gives 12, and a question's
// number from the piece after the first hyphen of its id. Changing these names in the HTML breaks
// the layout or its messages.
std::string_view booklet_script()
{
    // Because the literal is raw, the backslash and n in problems.join reach the browser as a
    // JavaScript escape and not as a line break inside quotes, which would be a syntax error. An
    // ordinary literal would need that backslash doubled.
    return kScript;
}

}  // namespace verimont::sectiontool
