// Lists every function, arrow or method of the page (test files left out) whose span is
// longer than the limit, longest first. With --fail it exits 1 when it finds any.
import { readdirSync, readFileSync } from 'node:fs';
import { join, relative } from 'node:path';
import { fileURLToPath } from 'node:url';
import ts from 'typescript';

const LIMIT = 80;
const root = fileURLToPath(new URL('..', import.meta.url));
const sourceDir = join(root, 'src');

function isTestFile(name) {
  return /\.(test|spec)\.tsx?$/.test(name);
}

function sourceFiles(dir) {
  return readdirSync(dir, { withFileTypes: true }).flatMap((entry) => {
    const path = join(dir, entry.name);
    if (entry.isDirectory()) return sourceFiles(path);
    if (!/\.tsx?$/.test(entry.name) || entry.name.endsWith('.d.ts') || isTestFile(entry.name)) return [];
    return [path];
  });
}

function isFunctionLike(node) {
  return (
    ts.isFunctionDeclaration(node) ||
    ts.isFunctionExpression(node) ||
    ts.isArrowFunction(node) ||
    ts.isMethodDeclaration(node) ||
    ts.isGetAccessorDeclaration(node) ||
    ts.isSetAccessorDeclaration(node) ||
    ts.isConstructorDeclaration(node)
  );
}

// The name a reader would look for: the function's own, or the variable, property or call
// (memo, forwardRef) that holds it.
function nameOf(node, source) {
  if (node.name) return node.name.getText(source);
  if (ts.isConstructorDeclaration(node)) return 'constructor';
  let holder = node.parent;
  while (holder && (ts.isCallExpression(holder) || ts.isParenthesizedExpression(holder) || ts.isAsExpression(holder))) {
    holder = holder.parent;
  }
  if (holder && (ts.isVariableDeclaration(holder) || ts.isPropertyAssignment(holder) || ts.isPropertyDeclaration(holder))) {
    return holder.name.getText(source);
  }
  if (holder && ts.isExportAssignment(holder)) return 'default export';
  return '(anonymous)';
}

function longFunctions(path) {
  const text = readFileSync(path, 'utf8');
  const kind = path.endsWith('.tsx') ? ts.ScriptKind.TSX : ts.ScriptKind.TS;
  const source = ts.createSourceFile(path, text, ts.ScriptTarget.Latest, true, kind);
  const found = [];
  const visit = (node) => {
    if (isFunctionLike(node) && node.body) {
      const first = source.getLineAndCharacterOfPosition(node.getStart(source)).line;
      const last = source.getLineAndCharacterOfPosition(node.getEnd()).line;
      const lines = last - first + 1;
      if (lines > LIMIT) found.push({ file: relative(root, path), line: first + 1, name: nameOf(node, source), lines });
    }
    ts.forEachChild(node, visit);
  };
  visit(source);
  return found;
}

const found = sourceFiles(sourceDir)
  .flatMap(longFunctions)
  .sort((a, b) => b.lines - a.lines || a.file.localeCompare(b.file));
for (const { file, line, name, lines } of found) console.log(`${lines}\t${name}\t${file}:${line}`);
console.log(`${found.length} function(s) over ${LIMIT} lines`);
if (process.argv.includes('--fail') && found.length > 0) process.exit(1);
