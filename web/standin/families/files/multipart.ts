import { ServiceError } from '../../http';
import type { FormPart } from './tables';

const CRLF = Buffer.from('\r\n');

function headerValue(headers: string, name: string): string | undefined {
  const line = headers.split('\r\n').find((l) => l.toLowerCase().startsWith(`${name}:`));
  return line?.slice(name.length + 1).trim();
}

function dispositionParam(disposition: string, param: string): string | undefined {
  return new RegExp(`;\\s*${param}="([^"]*)"`, 'i').exec(disposition)?.[1];
}

/** Splits a multipart/form-data body into its parts, in order; a malformed body is a 400. */
export function parseMultipart(contentType: string | undefined, body: Buffer): FormPart[] {
  const boundary = /boundary=(?:"([^"]+)"|([^;\s]+))/i.exec(contentType ?? '');
  if (!boundary) throw new ServiceError(400, 'Expected a multipart/form-data body with a boundary');
  const delimiter = Buffer.from(`--${boundary[1] ?? boundary[2]}`);
  const parts: FormPart[] = [];
  let start = body.indexOf(delimiter);
  if (start < 0) throw new ServiceError(400, 'Multipart body without its boundary');
  for (;;) {
    start += delimiter.length;
    if (body.subarray(start, start + 2).toString() === '--') return parts;
    start += CRLF.length;
    const next = body.indexOf(delimiter, start);
    if (next < 0) throw new ServiceError(400, 'Multipart body ends inside a part');
    const part = body.subarray(start, next - CRLF.length);
    const split = part.indexOf('\r\n\r\n');
    if (split < 0) throw new ServiceError(400, 'Multipart part without headers');
    const headers = part.subarray(0, split).toString('utf8');
    const disposition = headerValue(headers, 'content-disposition') ?? '';
    const name = dispositionParam(disposition, 'name');
    if (name === undefined) throw new ServiceError(400, 'Multipart part without a name');
    parts.push({
      name,
      filename: dispositionParam(disposition, 'filename'),
      contentType: headerValue(headers, 'content-type'),
      data: Buffer.from(part.subarray(split + 4)),
    });
    start = next;
  }
}
