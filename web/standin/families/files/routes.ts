import { randomBytes } from 'node:crypto';
import { ok, ServiceError } from '../../http';
import { API, type Route, type RouteContext } from '../../router';
import { now } from '../../guards';
import { canSee, findResource } from '../spaces/tables';
import { signedInProfile } from '../users/access';
import { parseMultipart } from './multipart';
import type { StoredFileRecord } from './tables';

function fileView(file: StoredFileRecord) {
  return {
    id: file.id,
    fileName: file.fileName,
    fileType: file.fileType,
    userResourceId: file.userResourceId,
    entityId: file.entityId,
    entityName: file.entityName,
    size: file.bytes.length,
    createdAt: file.createdAt,
  };
}

/** A resource the signed-in user may see, with its space. */
function visibleResource(ctx: RouteContext, resourceId: string) {
  const found = findResource(ctx.db, resourceId);
  if (!found || !canSee(found.space, signedInProfile(ctx))) throw new ServiceError(404, 'Resource not found');
  return found;
}

/** A resource of a public space, opened by that space's own share token. */
function publicResource(ctx: RouteContext, resourceId: string) {
  const found = findResource(ctx.db, resourceId);
  const token = ctx.query.get('token');
  if (!found || !token || token !== found.space.publicToken || !found.space.sharingSetting.isPublic) {
    throw new ServiceError(404, 'Resource not found');
  }
  return found;
}

function filesOf(ctx: RouteContext, resourceId: string) {
  return ok({ data: [...ctx.db.files.values()].filter((f) => f.userResourceId === resourceId).map(fileView) });
}

function previewAddress(ctx: RouteContext, file: StoredFileRecord) {
  const origin = `http://${ctx.req.headers.host ?? '127.0.0.1:8787'}`;
  return ok({ data: { url: `${origin}/__standin/files/${encodeURIComponent(file.id)}?sig=${file.signature}` } });
}

function fileOfResource(ctx: RouteContext, fileId: string, resourceCheck: (ctx: RouteContext, id: string) => unknown) {
  const file = ctx.db.files.get(fileId);
  if (!file) throw new ServiceError(404, 'File not found');
  resourceCheck(ctx, file.userResourceId);
  return file;
}

function textPart(parts: ReturnType<typeof parseMultipart>, name: string): string {
  const part = parts.find((p) => p.name === name && p.filename === undefined);
  return part ? part.data.toString('utf8') : '';
}

export const fileRoutes: Route[] = [
  {
    method: 'POST',
    pattern: `${API}/uploadFile`,
    access: 'signed-in',
    handle(ctx) {
      const me = signedInProfile(ctx);
      const parts = parseMultipart(ctx.req.headers['content-type'], ctx.rawBody);
      ctx.db.uploads.push(parts);
      const blobs = parts.filter((p) => p.name === 'file');
      if (blobs.length === 0) throw new ServiceError(400, 'No "file" part in the upload');
      const userResourceId = textPart(parts, 'userResourceId');
      // The uploader is the token's account: the form may not name another,
      // nor file the upload under a space that account does not own.
      const entityId = textPart(parts, 'entityId');
      if (entityId && entityId !== me.id) throw new ServiceError(403, 'Files are uploaded as the signed-in user only');
      if (userResourceId && visibleResource(ctx, userResourceId).space.ownerId !== me.id) {
        throw new ServiceError(403, 'Only the space owner may add files to its resources');
      }
      const stored = blobs.map((blob): StoredFileRecord => {
        const id = `file-${randomBytes(6).toString('hex')}`;
        const file: StoredFileRecord = {
          id,
          fileName: blob.filename && blob.filename !== 'blob' ? blob.filename : `${id}.jpg`,
          fileType: textPart(parts, 'fileType'),
          userResourceId,
          uploaderId: me.id,
          entityId: textPart(parts, 'entityId'),
          entityName: textPart(parts, 'entityName'),
          contentType: blob.contentType ?? 'application/octet-stream',
          bytes: blob.data,
          signature: randomBytes(9).toString('hex'),
          createdAt: now(),
        };
        ctx.db.files.set(id, file);
        return file;
      });
      return ok({ success: true, data: stored.map(fileView) });
    },
  },
  {
    method: 'GET',
    pattern: `${API}/getFiles/public/:resourceId/`,
    access: 'open',
    handle(ctx) {
      publicResource(ctx, ctx.params.resourceId);
      return filesOf(ctx, ctx.params.resourceId);
    },
  },
  {
    method: 'GET',
    pattern: `${API}/getFiles/:resourceId`,
    access: 'signed-in',
    handle(ctx) {
      visibleResource(ctx, ctx.params.resourceId);
      return filesOf(ctx, ctx.params.resourceId);
    },
  },
  {
    method: 'GET',
    pattern: `${API}/file/previewUrl/public/:fileId/`,
    access: 'open',
    handle: (ctx) => previewAddress(ctx, fileOfResource(ctx, ctx.params.fileId, publicResource)),
  },
  {
    method: 'GET',
    pattern: `${API}/file/previewUrl/:fileId`,
    access: 'signed-in',
    handle: (ctx) => previewAddress(ctx, fileOfResource(ctx, ctx.params.fileId, visibleResource)),
  },
  {
    method: 'GET',
    pattern: '/__standin/files/:fileId',
    access: 'open',
    handle(ctx) {
      const file = ctx.db.files.get(ctx.params.fileId);
      if (!file || ctx.query.get('sig') !== file.signature) throw new ServiceError(404, 'File not found');
      return { status: 200, text: { contentType: file.contentType, content: file.bytes } };
    },
  },
  {
    method: 'DELETE',
    pattern: `${API}/deleteFile`,
    access: 'signed-in',
    handle(ctx) {
      const me = signedInProfile(ctx);
      const file = ctx.db.files.get(ctx.query.get('id') ?? '');
      if (!file) throw new ServiceError(404, 'File not found');
      const owner = findResource(ctx.db, file.userResourceId)?.space.ownerId;
      if (file.uploaderId !== me.id && owner !== me.id) throw new ServiceError(403, 'Only its uploader or the space owner may delete a file');
      ctx.db.files.delete(file.id);
      return ok({ success: true, message: 'File deleted' });
    },
  },
  {
    method: 'GET',
    pattern: `${API}/resources/by-extraction/:extractionId`,
    access: 'signed-in',
    handle(ctx) {
      const me = signedInProfile(ctx);
      const { extractionId } = ctx.params;
      const resource = [...ctx.db.spaces.values()]
        .filter((s) => canSee(s, me))
        .flatMap((s) => s.resources)
        .find((r) => r.extractionId === extractionId);
      if (!resource) throw new ServiceError(404, 'Extraction not found');
      return ok({ extractionId, resourceId: resource.id, link: resource.link, content: ctx.db.extractions.get(extractionId) ?? '' });
    },
  },
];
