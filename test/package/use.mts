// A small use of the package, for the compiler to check against index.d.ts.
import { CommentMode, Lang, SourceType } from 'qel-parser';
import { langFromPath, parseSync, sourceTypeFromPath } from 'qel-parser';

export const langs: Lang[] = [Lang.Dts, langFromPath('a.ts')];
export const sourceTypes: SourceType[] = [SourceType.Script, sourceTypeFromPath('a.ts')];
export const commentModes: CommentMode[] = [CommentMode.None, 'all'];
export const result: Uint8Array = parseSync(new Uint8Array(), 0, 0);

// @ts-expect-error: the source is bytes.
parseSync('a', 1, 0);
// @ts-expect-error: there is no such language.
langFromPath('a.ts') === 'java';
